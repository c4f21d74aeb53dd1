#include "form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QScreen>
#include <QUrl>

#include "audio/music.h"
#include "audio/sound.h"
#include "game.h"
#include "input/held_input.h"
#include "input/pointer_input.h"
#include "net/link_commands.h"
#include "ui/online/online_commands.h"
#include "key_codes.h"
#include "menu_bar_mirror.h"
#include "partner_cursor.h"
#include "picture_box.h"
#include "session/commands.h"
#include "session/menu_states.h"
#include "session/run_game.h"
#include "small_windows.h"
#include "ui/scores/score_windows.h"

namespace parvek {
namespace {

constexpr const char* kCaption = "ParvekV3.0";
constexpr QSize kClientSize{768, 600};
constexpr QSize kStripSize{768, 70};
constexpr int kMessageTimeMs = 4500;
constexpr int kMusicPollMs = 100;

QLabel* CreateMessageLabel(QWidget* surface, int top, double points, QColor colour) {
  auto* label = new QLabel(surface);
  label->setGeometry(0, top, surface->width(), 33);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  QFont font("新細明體");
  font.setBold(true);
  font.setPointSizeF(points);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::All, QPalette::WindowText, colour);
  label->setPalette(palette);
  // Presses go through to the board under the text.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->hide();
  return label;
}

// The start commands of the two local game types, by item.
struct LocalStart {
  MenuId id;
  int16_t difficultyIndex;
  int16_t gameType;
};
constexpr LocalStart kLocalStarts[] = {
    {MenuId::Diff0Easy, 0, kSinglePlayer},    {MenuId::Diff0Normal, 1, kSinglePlayer},
    {MenuId::Diff0Hard, 2, kSinglePlayer},    {MenuId::Diff1Easy, 0, kTwoPlayersLocal},
    {MenuId::Diff1Normal, 1, kTwoPlayersLocal}, {MenuId::Diff1Hard, 2, kTwoPlayersLocal},
};

constexpr struct {
  MenuId id;
  int16_t difficultyIndex;
} kHostStarts[] = {{MenuId::Diff2Easy, 0}, {MenuId::Diff2Normal, 1}, {MenuId::Diff2Hard, 2}};

}  // namespace

Form_Main::Form_Main(Pictures pictures, WindowHooks hooks)
    : pictures_(std::move(pictures)), sprites_(pictures_.tiles), hooks_(std::move(hooks)) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  if (!pictures_.icon.isNull()) setWindowIcon(QPixmap::fromImage(pictures_.icon));

  auto* client = new QWidget(this);
  client->setFixedSize(kClientSize);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The board surface reaches 45 pixels below the client area; its top 25
  // rows lie under the status strip.
  picShow_ = new PictureBox(kClientSize, client);
  picShow_->move(0, 45);
  picShow_->setEnabled(false);
  picShow_->setFocusPolicy(Qt::StrongFocus);
  picShow_->setMouseTracking(true);
  picShowBar_ = new PictureBox(kStripSize, client);
  picShowBar_->move(0, 0);
  labMsg_ = CreateMessageLabel(picShow_, 25, 15.75, QColor(192, 255, 192));
  labMsg2_ = CreateMessageLabel(picShow_, picShow_->height() - 240, 14.25, QColor(255, 255, 192));
  picMouse_ = CreatePartnerCursor(client);
  picMouse_->move(75, 70);
  picMouse_->hide();

  picBuffer_ = QImage(kClientSize, QImage::Format_RGB32);
  picBuffer_.fill(Qt::black);
  bufferBackground_ = picBuffer_;
  picBuffer2_ = QImage(kStripSize, QImage::Format_RGB32);
  picBuffer2_.fill(Qt::black);

  timerPlayMidi_.setInterval(kMusicPollMs);
  connect(&timerPlayMidi_, &QTimer::timeout, this, [this] {
    if (game_) PollMusic(game());
  });
  timerMsg_.setInterval(kMessageTimeMs);
  connect(&timerMsg_, &QTimer::timeout, this, [this] {
    labMsg_->hide();
    timerMsg_.stop();
    labMsg2_->hide();
  });

  // Commands run after the menu has finished with the event that chose them:
  // a game started from a menu runs until it is over.
  menuMirror_ = new MenuBarMirror(menuBar(), MenuModel(), [this](MenuId id) {
    QMetaObject::invokeMethod(this, [this, id] { OnMenu(id); }, Qt::QueuedConnection);
  });
  link_ = new NetworkLink(this);
  WireInput();
}

Form_Main::~Form_Main() = default;

QWidget* Form_Main::partnerCursor() const { return picMouse_; }

void Form_Main::Load(Game& g, Setup setup) {
  game_ = &g;
  setup_ = std::move(setup);
  online_.baseUrl = setup_.leaderboardUrl;
  online_.transfer = new QNetworkAccessManager(this);
  link_->Attach(g);
  setWindowTitle(kCaption);
  InitSound(g, setup_.dataDir.toStdString());
  Reseed();
  LayoutMainWindow();
  ShowTitleScreen();
  g.scoreQualified = false;
  g.session.paused = false;
  g.tileFrameStyle() = 0;
  SetIdleMenus(g);
}

void Form_Main::LayoutMainWindow() {
  adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  // A small screen keeps the window's top edge in view.
  if (area.width() <= 800) frame.moveTop(area.top());
  move(frame.topLeft());
}

void Form_Main::WireInput() {
  picShow_->onPress = [this](QMouseEvent* e) {
    if (!game_) return;
    const QPointF at = e->position();
    PointerDown(game(), ButtonCode(e->button()), static_cast<float>(at.x()), static_cast<float>(at.y()), 0);
  };
  picShow_->onMove = [this](QMouseEvent* e) {
    if (!game_ || game().session.gameType != kNetworkCoop) return;
    const QPointF at = e->position();
    PointerMove(game(), ButtonState(e->buttons()), static_cast<float>(at.x()), static_cast<float>(at.y()), 0);
  };
  picShow_->onKey = [this](QKeyEvent* e) { return KeyForPlayerTwo(e); };
  // A press on the cursor picture chooses the cell under its corner.
  picMouse_->onPress = [this](QMouseEvent* e) {
    if (!game_) return;
    picShow_->setFocus();
    PointerDown(game(), ButtonCode(e->button()), picMouse_->x(), static_cast<float>(picMouse_->y() - kBoardSurfaceTop),
                0);
  };
}

bool Form_Main::KeyForPlayerTwo(QKeyEvent* event) {
  if (!game_ || game().session.gameType != kTwoPlayersLocal) return false;
  const InputState& input = game().input;
  CursorKeyDown(game(), VirtualKeyCode(event->key()), input.cursorLeft,
                static_cast<int16_t>(input.cursorTop - kBoardSurfaceTop), 0);
  return true;
}

void Form_Main::keyPressEvent(QKeyEvent* event) {
  if (!KeyForPlayerTwo(event)) QMainWindow::keyPressEvent(event);
}

void Form_Main::OnMenu(MenuId id) {
  if (!game_ || waits_.ended()) return;
  Game& g = game();
  for (const LocalStart& s : kLocalStarts)
    if (s.id == id) return StartLocalGame(g, s.difficultyIndex, s.gameType);
  for (const auto& s : kHostStarts)
    if (s.id == id) return StartHostGame(g, s.difficultyIndex);
  switch (id) {
    case MenuId::Net1: return StartGuestJoin(g);
    case MenuId::QuitGame: return QuitGameCommand(g);
    case MenuId::Exit: close(); return;
    case MenuId::Tip: return RunInOrder(g, [&g] { HintCommand(g); });
    case MenuId::Reflesh: return RunInOrder(g, [&g] { ReshuffleCommand(g); });
    case MenuId::Pause: return RunInOrder(g, [&g] { PauseCommand(g); });
    case MenuId::Music: return MusicCommand(g);
    case MenuId::Sound: return SoundCommand(g);
    case MenuId::Record: return ShowScoreWindow(ShowLeaderboard);
    case MenuId::LookOnline:
      if (!waits_.ended()) LookOnline(online_, this);
      return;
    case MenuId::Help:
      // Looked up in the current folder; a missing document says nothing.
      QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath("Tesmo30.chm")));
      return;
    case MenuId::Explain: {
      Form_Explain explain(pictures_.help, this);
      RunModal(explain);
      return;
    }
    case MenuId::Author: {
      Form_Author author(pictures_.splash, this);
      RunModal(author);
      return;
    }
    default: return;  // Test and Test2 do nothing
  }
}

void Form_Main::StartNetworkGame(const NetworkStart& start) {
  const MenuId id = start.role == NetworkStart::Role::Guest ? MenuId::Net1 : kHostStarts[start.difficultyIndex].id;
  if (!game_ || !game().menus[id].enabled) {
    qWarning("This network game cannot be started now: its menu item is not open.");
    return;
  }
  networkStart_ = start;
  OnMenu(id);
  networkStart_.reset();
}

void Form_Main::ShowScoreWindow(void (*show)(Game&, const OnlineAccess&, QWidget*)) {
  if (!waits_.ended()) show(game(), online_, this);
}

int Form_Main::RunModal(QDialog& dialog) {
  if (waits_.ended()) return QDialog::Rejected;
  return dialog.exec();
}

void Form_Main::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    CloseSequence();
  }
  event->accept();
}

void Form_Main::CloseSequence() {
  if (game_) game().session.gameOver = true;
  WaitYielding(100);
  picBuffer_.fill(Qt::black);
  bufferBackground_.fill(Qt::black);
  picShow_->Clear();
  if (game_) StopMusicAtClose(game());
  EndProgram();
}

void Form_Main::EndProgram() {
  if (waits_.ended()) return;
  if (game_) game().session.gameOver = true;
  waits_.EndAll();
  timerMsg_.stop();
  timerPlayMidi_.stop();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
  }
  hide();
  emit programEnded();
}

}  // namespace parvek
