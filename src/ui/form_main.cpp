// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QScreen>
#include <cstdio>
#include <ctime>
#include <utility>

#include "core/app/save_failure.h"
#include "core/app/settings.h"
#include "core/audio/music.h"
#include "core/audio/sound_switch.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "core/replay/replay_folder.h"
#include "core/replay/replay_list.h"
#include "core/replay/score_replays.h"
#include "core/replay/upload_replay.h"
#include "core/session/menu_commands.h"
#include "core/session/session_lifetime.h"
#include "ui/help_document.h"
#include "ui/i18n/tr.h"
#include "ui/key_codes.h"
#include "ui/menu_bar_mirror.h"
#include "ui/online/leaderboard_server_dialog.h"
#include "ui/online/online_commands.h"
#include "ui/online/program_message.h"
#include "ui/partner_cursor.h"
#include "ui/picture_box.h"
#include "ui/replay_player.h"
#include "ui/scores/replay_list_dialog.h"
#include "ui/scores/score_windows.h"
#include "ui/small_windows.h"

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
  // A two-line message is taller than the label: its first line stays whole.
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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

}  // namespace

Form_Main::Form_Main(Pictures pictures, SoundOutput sound)
    : pictures_(std::move(pictures)), sound_(sound) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  if (!pictures_.icon.isNull()) setWindowIcon(QPixmap::fromImage(pictures_.icon));
  // The window keeps the icon it was given.
  pictures_.icon = QImage();

  auto* client = new QWidget(this);
  client->setFixedSize(kClientSize);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The board surface reaches 45 pixels below the client area; its top 25
  // rows lie under the status strip.
  const int scale = pictures_.scale;
  boardSurface_ = new PictureBox(kClientSize, client, scale);
  boardSurface_->move(0, 45);
  boardSurface_->setEnabled(false);
  boardSurface_->setFocusPolicy(Qt::StrongFocus);
  boardSurface_->setMouseTracking(true);
  statusStrip_ = new PictureBox(kStripSize, client, scale);
  statusStrip_->move(0, 0);
  messageLabel_ = CreateMessageLabel(boardSurface_, 25, 15.75, QColor(192, 255, 192));
  message2Label_ = CreateMessageLabel(boardSurface_, boardSurface_->height() - 240, 14.25, QColor(255, 255, 192));
  partnerCursor_ = CreatePartnerCursor(client, scale);
  partnerCursor_->move(75, 70);
  partnerCursor_->hide();

  musicTimer_.setInterval(kMusicPollMs);
  connect(&musicTimer_, &QTimer::timeout, this, [this] {
    if (game_) Deliver({.kind = InputKind::MusicTimer});
  });
  messageTimer_.setInterval(kMessageTimeMs);
  connect(&messageTimer_, &QTimer::timeout, this, [this] {
    messageLabel_->hide();
    messageTimer_.stop();
    message2Label_->hide();
  });

  // Commands run after the menu has finished with the event that chose them:
  // a game started from a menu runs until it is over.
  menuMirror_ = new MenuBarMirror(menuBar(), MenuModel(), [this](MenuId id) {
    QMetaObject::invokeMethod(this, [this, id] { OnMenu(id); }, Qt::QueuedConnection);
  });
  link_ = new NetworkLink(this);
  // For a host started from a terminal: the code to read out to the guest.
  connect(link_, &NetworkLink::roomOpened, this, [](const QString& code) {
    std::printf("Room code: %s\n", qPrintable(code));
    std::fflush(stdout);
  });
  levelPictureLoader_.setMaxThreadCount(1);
  WireInput();
}

Form_Main::~Form_Main() = default;

QWidget* Form_Main::partnerCursor() const { return partnerCursor_; }

Roles Form_Main::WindowRoles() {
  // Every role but the clock, the random numbers and the sound is the window's.
  Form_Main& w = *this;
  return {clock_, random_, w, w, w, w, w, w, w, w, w, w, w, sound_.effects, sound_.music, sound_.tracks, w, w};
}

void Form_Main::Load(Game& g, Setup setup) {
  game_ = &g;
  setup_ = std::move(setup);
  online_.baseUrl = LeaderboardServer(setup_.leaderboardUrl, g.settings.leaderboardUrl);
  online_.transfer = new QNetworkAccessManager(this);
  // Scores are uploaded from the name entry of the game just over.
  online_.gameReplay = [this] { return UploadReplay(recorder_, game(), std::time(nullptr)); };
  link_->Attach([this](const Input& input) { Deliver(input); });
  setWindowTitle(kCaption);
  ShowLanguage(StartLanguage(setup_.language, g.settings.language));
  if (setup_.soundAfterFirstFrame) {
    AwaitSoundOutput(g, setup_.dataDir.toStdString());
  } else {
    InitSound(g, setup_.dataDir.toStdString());
    soundStepDone_ = true;
  }
  random_.Reseed();
  LayoutMainWindow();
  LoadSession(g);
}

void Form_Main::SoundOutputReady() {
  if (!game_ || closing_ || waits_.ended()) return;
  if (replay_) {
    soundOutputDue_ = true;
    return;
  }
  // The output may come in the middle of a game, whose journal must hold it.
  Deliver({.kind = InputKind::SoundOutput, .soundDevice = sound_.effects.HasSoundDevice()});
  soundStepDone_ = true;
  for (std::function<void()>& run : std::exchange(afterSoundStep_, {}))
    QMetaObject::invokeMethod(this, std::move(run), Qt::QueuedConnection);
}

void Form_Main::AfterSoundStep(std::function<void()> run) {
  if (soundStepDone_)
    run();
  else
    afterSoundStep_.push_back(std::move(run));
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
  boardSurface_->onPress = [this](QMouseEvent* e) {
    if (!game_) return;
    // During a replay the right button offers what its keys do.
    if (replay_ && e->button() == Qt::RightButton) return ShowReplayMenu(e->globalPosition().toPoint());
    const QPointF at = e->position();
    Deliver({.kind = InputKind::PointerDown,
             .button = CoreButton(e->button()),
             .x = static_cast<float>(at.x()),
             .y = static_cast<float>(at.y())});
  };
  boardSurface_->onMove = [this](QMouseEvent* e) {
    if (!game_) return;
    const QPointF at = e->position();
    Deliver({.kind = InputKind::PointerMove,
             .held = ButtonState(e->buttons()),
             .x = static_cast<float>(at.x()),
             .y = static_cast<float>(at.y())});
  };
  boardSurface_->onKey = [this](QKeyEvent* e) { return KeyForPlayerTwo(e); };
  // A press on the cursor picture chooses the cell under its corner.
  partnerCursor_->onPress = [this](QMouseEvent* e) {
    if (!game_) return;
    boardSurface_->setFocus();
    Deliver({.kind = InputKind::PointerDown,
             .button = CoreButton(e->button()),
             .x = static_cast<float>(partnerCursor_->x()),
             .y = static_cast<float>(partnerCursor_->y() - kBoardSurfaceTop)});
  };
}

bool Form_Main::KeyForPlayerTwo(QKeyEvent* event) {
  if (replay_) return ReplayKey(event->key());
  return game_ && Deliver({.kind = InputKind::PlayerTwoKey, .key = CoreKey(event->key())}).keyTaken;
}

InputOutcome Form_Main::Deliver(const Input& input) {
  // A replay takes no input but its own keys.
  if (replay_) return {};
  return journals_.Deliver(game(), input);
}

PlaybackEnd Form_Main::PlayReplay(const Replay& replay) {
  if (!game_ || replay_ || game().gameRunning || waits_.ended()) return PlaybackEnd::Stopped;
  Game& own = game();
  ReplayPlayer player(replay, WindowRoles(), waits_, [&own] { return own.settings.sound; });
  replay_ = &player;
  game_ = &player.game();
  ShowReplayState();
  const PlaybackEnd end = player.Play();
  game_ = &own;
  replay_ = nullptr;
  if (std::exchange(soundOutputDue_, false)) SoundOutputReady();
  setWindowTitle(kCaption);
  if (std::exchange(closeAfterReplay_, false)) {
    close();
    return end;
  }
  // A replay played to its end leaves the screen its game ended with.
  if (end != PlaybackEnd::Played && !waits_.ended()) {
    SetBoardEnabled(false);
    SetPartnerCursorVisible(false);
    ClearBar();
    ShowTitleScreen();
  }
  MenusChanged();
  return end;
}

bool Form_Main::ReplayKey(int key) {
  switch (key) {
    case Qt::Key_Space: replay_->SetPaused(!replay_->paused()); break;
    case Qt::Key_1: replay_->SetSpeed(1); break;
    case Qt::Key_2: replay_->SetSpeed(2); break;
    case Qt::Key_8: replay_->SetSpeed(8); break;
    case Qt::Key_Escape: replay_->Stop(); break;
    default: return false;
  }
  ShowReplayState();
  return true;
}

void Form_Main::ShowReplayMenu(const QPoint& at) {
  QMenu menu(this);
  menu.setObjectName("replayMenu");
  const std::pair<QAction*, int> items[] = {{menu.addAction(Tr("暫停或繼續(&P)")), Qt::Key_Space},
                                            {menu.addAction("1×"), Qt::Key_1},
                                            {menu.addAction("2×"), Qt::Key_2},
                                            {menu.addAction("8×"), Qt::Key_8},
                                            {menu.addAction(Tr("停止(&S)")), Qt::Key_Escape}};
  const QAction* chosen = menu.exec(at);
  for (const auto& [action, key] : items)
    if (action == chosen) ReplayKey(key);
}

void Form_Main::ShowReplayState() {
  const QString state = replay_->paused() ? Tr("暫停") : QStringLiteral("%1×").arg(replay_->speed());
  setWindowTitle(Tr("%1 - 重播 %2 (空白鍵暫停, 1/2/8 速度, Esc 停止)").arg(kCaption, state));
}

std::string Form_Main::ReplaysFolder() const {
  return setup_.dataDir.isEmpty() ? std::string() : ReplayFolder(setup_.dataDir.toStdString());
}

void Form_Main::KeepReplayOfGame(bool enteredTable) {
  // A window without a data folder (a test's) keeps nothing, and a game the
  // program's end cut short is no finished game: its end came from no input.
  if (setup_.dataDir.isEmpty() || waits_.ended()) return;
  Game& g = game();
  const std::optional<Replay> replay = recorder_.Finish(g, std::time(nullptr));
  if (!replay) return;
  std::string path;
  // The entry the game made is player 1's record as the name entry put it in.
  const std::error_code written =
      KeepGameReplay(ReplaysFolder(), *replay, g.scoreTables, enteredTable ? std::optional(g.player1) : std::nullopt, path);
  NoteSave(g, path, written);
}

void Form_Main::ShowReplayList() {
  std::string chosen;
  WithModalOpen([&] {
    ReplayListDialog list(ReplaysFolder(), this);
    if (RunModal(list) == QDialog::Accepted) chosen = list.chosen();
  });
  PlayKeptReplay(chosen);
}

void Form_Main::PlayKeptReplay(const std::string& path) {
  if (path.empty() || waits_.ended()) return;
  auto read = ReadPlayableReplay(path);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    QMessageBox box(QMessageBox::Warning, kProgramTitle, Tr("這個重播無法播放:") + "\n" + QString::fromStdString(*reason),
                    QMessageBox::Ok, this);
    RunModal(box);
    return;
  }
  PlayReplay(std::get<Replay>(read));
}

template <class Run>
void Form_Main::WithModalOpen(Run run) {
  Deliver({.kind = InputKind::WindowModalOpened});
  run();
  Deliver({.kind = InputKind::WindowModalClosed});
}

void Form_Main::keyPressEvent(QKeyEvent* event) {
  if (!KeyForPlayerTwo(event)) QMainWindow::keyPressEvent(event);
}

void Form_Main::OnMenu(MenuId id) {
  if (!game_ || waits_.ended()) return;
  switch (Deliver({.kind = InputKind::MenuCommand, .menu = id}).window) {
    case WindowCommand::None: return;
    case WindowCommand::Exit: close(); return;
    case WindowCommand::Language: return ShowLanguage(*game().settings.language);
    case WindowCommand::Leaderboard: {
      std::string chosen;
      WithModalOpen([&] {
        if (!waits_.ended()) chosen = ShowLeaderboard(game(), online_, ReplaysFolder(), this);
      });
      // The tables may have been cleared: the replays of their entries go.
      if (!ReplaysFolder().empty()) TidyScoreReplays(ReplaysFolder(), game().scoreTables);
      return PlayKeptReplay(chosen);
    }
    case WindowCommand::ReplayList: return ShowReplayList();
    case WindowCommand::LookOnline:
      if (!waits_.ended()) LookOnline(online_, OnlineMenuQuery(), this);
      return;
    case WindowCommand::LeaderboardServer: {
      LeaderboardServerDialog dialog(game().settings.leaderboardUrl, setup_.leaderboardUrl, *online_.transfer, this);
      if (RunModal(dialog) != QDialog::Accepted) return;
      SetLeaderboardServer(game(), dialog.address());
      online_.baseUrl = LeaderboardServer(setup_.leaderboardUrl, game().settings.leaderboardUrl);
      return;
    }
    case WindowCommand::Help: {
      // The desktop's viewer for the document, its browser for our manual, in
      // the language the window shows now.
      const QString document =
          HelpDocumentPath(QDir::currentPath(), setup_.programDir, setup_.installedDataDir,
                           translation_.language().value_or(Language::Traditional));
      OpenHelpDocument(document, this, [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, kProgramTitle, text, QMessageBox::Ok, this);
        // The path can be copied.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        RunModal(box);
      });
      return;
    }
    case WindowCommand::Explain: {
      WithModalOpen([this] {
        Form_Explain explain(pictures_.help, this);
        RunModal(explain);
      });
      pictures_.help.Forget();
      return;
    }
    case WindowCommand::About: {
      WithModalOpen([this] {
        Form_Author author(pictures_.splash, this);
        RunModal(author);
      });
      pictures_.splash.Forget();
      return;
    }
  }
}

void Form_Main::ShowLanguage(Language language) {
  translation_.Apply(language);
  Game& g = game();
  g.texts.Install([](const char* source) { return TrUtf8(source); });
  parvek::ShowLanguage(g, language);
  online_.languageTag = LanguageTag(language);
  if (pictures_.language == language) return;
  // The banners over the board, and the title, pause, splash and help
  // pictures, carry words: the language's own, drawn again at once where
  // they show.
  ChangeLanguage(pictures_, language);
  // Before the window shows, its load draws the title screen itself.
  if (!isVisible()) return;
  // The strip shows the level's banner over the board and over a pause.
  if (g.gameRunning && showing_ != Showing::kOther) DrawBar();
  if (showing_ == Showing::kPause) {
    ShowPauseScreen();
  } else if (!g.gameRunning && showing_ != Showing::kBoard) {
    ShowTitleScreen();
  }
}

bool Form_Main::CanStart(const GameStart& start) const {
  return game_ && StartItemOpen(game().menus, start);
}

void Form_Main::StartGame(const GameStart& start) {
  if (!CanStart(start)) return;
  if (start.role != GameStart::Role::Single) networkStart_ = start;
  OnMenu(*StartMenuItem(start));
  networkStart_.reset();
}

// Closes the name entry first if the program ends meanwhile.
void Form_Main::ShowNameEntry() {
  WithModalOpen([this] {
    if (!waits_.ended()) parvek::ShowNameEntry(game(), online_, this);
  });
}

int Form_Main::RunModal(QDialog& dialog) {
  if (waits_.ended()) return QDialog::Rejected;
  return dialog.exec();
}

void Form_Main::closeEvent(QCloseEvent* event) {
  // The session to close is the viewer's, not the replay's.
  if (replay_) {
    closeAfterReplay_ = true;
    replay_->Stop();
    event->ignore();
    return;
  }
  if (!closing_) {
    closing_ = true;
    CloseSequence();
  }
  event->accept();
}

void Form_Main::CloseSequence() {
  if (game_) CloseSession(game());
  // A level picture still on its way is not drawn any more.
  ++levelPictureRequest_;
  boardPicture_ = QImage();
  boardSurface_->Clear();
  EndProgram();
}

void Form_Main::EndProgram() {
  if (waits_.ended()) return;
  if (game_) EndSession(game());
  waits_.EndAll();
  messageTimer_.stop();
  musicTimer_.stop();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
  }
  hide();
  emit programEnded();
}

}  // namespace parvek
