// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, offscreen: its shape, the menu bar mirrored from the
// menu model, the input wiring, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QDate>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include "core/app/settings.h"
#include "core/board/rules.h"
#include "core/game.h"
#include "core/net/board_sync.h"
#include "core/net/link_commands.h"
#include "core/pictures/level_pack.h"
#include "core/replay/replay_folder.h"
#include "core/replay/score_replays.h"
#include "core/scores/score_file.h"
#include "core/support/number_text.h"
#include "core/replay/verify.h"
#include "core/roles/null_roles.h"
#include "core/session/menu_states.h"
#include "core/session/run_game.h"
#include "ui/i18n/translation.h"
#include "core/support/file_bytes.h"
#include "harness/cell_centre.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/test_world.h"
#include "ui/chinese_text.h"
#include "ui/form_main.h"
#include "ui/help_document.h"
#include "ui/menu_bar_mirror.h"
#include "ui/picture_box.h"
#include "ui/test_pictures.h"
#include "ui/window_support.h"
#include "scores_ui/support/modal_answers.h"
#include "support/replay_worlds.h"

namespace parvek {
namespace {

// Every wait's deadline, generous for a loaded machine.
constexpr int kDeadlineMs = 30000;

// Returns once every event queued before it, a menu command among them, has
// been handled.
void HandleQueuedEvents() {
  bool reached = false;
  // A queued call runs only after every event posted before it, so once it has run, an earlier
  // menu command or key has been handled.
  QMetaObject::invokeMethod(qApp, [&] { reached = true; }, Qt::QueuedConnection);
  EXPECT_TRUE(QTest::qWaitFor([&] { return reached; }, kDeadlineMs));
}

// Returns once `intervalMs` has passed `times` over with the event loop
// serving timers all along.
void LetIntervalsPass(int intervalMs, int times) {
  // The probe counts its timeouts while qWaitFor serves events, so other timers, such as the
  // window's music timer, get their turns too.
  QTimer probe;
  int ticks = 0;
  QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
  probe.start(intervalMs);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= times; }, kDeadlineMs));
}

// Members are built in declaration order: the temporary folder first, then the sound, then the
// window with the test pictures, and only then the Game, which takes the window's roles.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : window(TestPictures(), sound), g(window.roles()) {
    // The settings are kept in a file of the temporary folder, so no test reads or writes
    // another's settings.
    g.settingsFile = {"TesmoV3.0", dir.filePath("TesmoV3.0.tmp").toStdString()};
    LoadSettings(g);
    window.Load(g, {dir.path(), QString(), dir.path(), std::nullopt, std::nullopt, false, Language::Traditional});
    window.show();
    // The window is shown and exposed before any test, so its paints, focus and shortcuts behave
    // as on a screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QAction* Action(MenuId id) const { return window.menus()->Action(id); }
  PictureBox* Board() const { return window.boardSurface(); }
  // A sorted easy level on the board, ready for input.
  void StartLevel(GameType gameType = GameType::Single) {
    SetDifficulty(g, Difficulty::Easy);
    g.session.gameType = gameType;
    SetupLevel(g);
    window.SetBoardEnabled(true);
    window.FocusBoard();
    window.DrawMjCard();
  }
  // Runs `then` once the game started by `start` takes input, and returns
  // once that game has returned.
  void DuringGame(const std::function<void()>& start, const std::function<void()>& then) {
    // Every 5 ms the watch checks whether the game is ready: a level running, input not busy and
    // the board enabled. It then runs `then` once and stops itself.
    QTimer watch;
    bool ran = false;
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
      if (ran || !g.session.levelRunning || g.input.busy || !Board()->isEnabled()) return;
      ran = true;
      watch.stop();
      then();
    });
    watch.start(5);
    start();
    // The game runs inside the event handling of this wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, kDeadlineMs));
  }

  // Chooses the menu item `item`; once its window `dialogName` shows, lets
  // `choose` pick a replay in it and presses the button `choose` returns;
  // once the replay plays at 1×, presses `key`. Returns once the replay has
  // ended.
  void ChooseAReplayThenPress(MenuId item, const char* dialogName, Qt::Key key,
                              const std::function<QPushButton*(QWidget&)>& choose) {
    bool chosen = false, pressed = false, ended = false;
    QTimer viewer;
    QObject::connect(&viewer, &QTimer::timeout, &window, [&] {
      // Modal windows are told apart by object name. Once a replay has been chosen, later ticks
      // leave the dialog to close on its own.
      if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == dialogName) {
        if (chosen) return;
        chosen = true;
        choose(*dialog)->click();
        return;
      }
      // The title names the pace, and "1×" means the chosen replay is playing at its normal pace.
      // The key is pressed once.
      if (chosen && !pressed && window.windowTitle().contains("1×")) {
        pressed = true;
        QTest::keyClick(&window, key);
      }
      // The replay has ended when the title is back to the plain program title after the key was
      // pressed.
      if (pressed && window.windowTitle() == "ParvekV3.0") ended = true;
    });
    viewer.start(10);
    Action(item)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 4 * kDeadlineMs));
  }

  QTemporaryDir dir;
  NullSound sound;
  Form_Main window;
  Game g;
};

TEST_F(WindowTest, TheClientAreaIsFixedAt768By600UnderTheMenuBar) {
  EXPECT_EQ(window.centralWidget()->size(), QSize(768, 600));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.windowTitle(), "ParvekV3.0");
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  // The strip covers rows 0 to 69 and the board starts at row 45, so the two overlap on rows 45 to
  // 69.
  EXPECT_EQ(window.statusStrip()->geometry(), QRect(0, 0, 768, 70));
  EXPECT_EQ(Board()->geometry(), QRect(0, 45, 768, 600));
  EXPECT_FALSE(Board()->isEnabled());
  EXPECT_EQ(window.partnerCursor()->geometry(), QRect(75, 70, 21, 21));
  EXPECT_FALSE(window.partnerCursor()->isVisible());
  EXPECT_EQ(window.messageLabel()->geometry(), QRect(0, 25, 768, 33));
  EXPECT_EQ(window.messageLabel2()->geometry(), QRect(0, 360, 768, 33));
  // The strip lies over the board surface's top rows, the cursor over both.
  const QWidget* client = window.centralWidget();
  // childAt gives the topmost child: the strip at row 50 in the overlap, and the board at row 80
  // below it.
  EXPECT_EQ(client->childAt(10, 50), window.statusStrip());
  EXPECT_EQ(client->childAt(10, 80), Board());
}

TEST_F(WindowTest, TheTitleScreenIsShownAfterTheLoad) {
  EXPECT_EQ(Board()->image().pixel(64, 25), kTitleColour);
  EXPECT_EQ(Board()->image().pixel(239, 505), kTitleBannerColour);
}

// The level's first frame draws without its picture, which is read and
// decoded meanwhile and comes in under the tiles a moment later.
TEST_F(WindowTest, ALevelsPictureComesInUnderItsFirstFrame) {
  // A level pack of fourteen identical entries, each the same flat PNG, written as main0.q7n in
  // the data folder, so the easy level finds a picture of one known colour.
  QImage picture(573, 417, QImage::Format_RGB32);
  picture.fill(0xff336699);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  const std::vector<LevelPackItem> entries(14, LevelPackItem{"level.png", png.toStdString()});
  QFile pack(dir.filePath("main0.q7n"));
  ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
  const std::string bytes = FormatLevelPack(entries);
  pack.write(bytes.data(), static_cast<qint64>(bytes.size()));
  pack.close();

  SetDifficulty(g, Difficulty::Easy);
  SetupLevel(g);
  window.PrepareLevelBackground();
  window.DrawMjCard();
  // The picture's top-left corner, above the tiles.
  EXPECT_EQ(Board()->image().pixel(100, 54), 0xff000000u);
  // QTRY_COMPARE serves events until the decoded picture arrives, or fails after Qt Test's default
  // timeout.
  QTRY_COMPARE(Board()->image().pixel(100, 54), 0xff336699u);
}

TEST_F(WindowTest, TheMenuBarMirrorsTheModel) {
  QStringList bar;
  for (QAction* a : window.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"遊戲(&G)", "設定(&S)", "成績記錄(&R)", "關於(&A)"}));
  auto check = [&](const char* when) {
    // Compares every MenuId up to Count with its model item. Separators, whose caption is "-", are
    // checked only as separators.
    for (std::size_t i = 0; i < static_cast<std::size_t>(MenuId::Count); ++i) {
      const MenuItem& item = g.menus[static_cast<MenuId>(i)];
      const QAction* a = Action(static_cast<MenuId>(i));
      ASSERT_NE(a, nullptr) << i;
      EXPECT_EQ(a->isVisible(), item.visible) << when << " " << item.caption;
      if (item.caption == "-") {
        EXPECT_TRUE(a->isSeparator()) << i;
        continue;
      }
      EXPECT_EQ(a->text().toStdString(), item.caption) << when << " " << i;
      EXPECT_EQ(a->isChecked(), item.checked) << when << " " << item.caption;
    }
  };
  check("after the load");
  // With Advance 0 only Easy can be chosen; the test items stay hidden.
  for (MenuId id : {MenuId::Diff0Normal, MenuId::Diff1Hard, MenuId::Diff2Normal, MenuId::Hint, MenuId::QuitGame})
    EXPECT_FALSE(Action(id)->isEnabled()) << static_cast<int>(id);
  EXPECT_TRUE(Action(MenuId::Diff0Easy)->isEnabled());
  EXPECT_FALSE(Action(MenuId::HiddenTest)->isVisible());

  // The model is changed first and only MenusChanged mirrors it, so both the caption and the flags
  // show whether the mirroring ran.
  g.menus[MenuId::Hint].caption = HintCaption(3);
  g.menus[MenuId::Hint].enabled = true;
  g.menus[MenuId::Music].checked = true;
  g.menus[MenuId::HiddenTest2].visible = true;
  window.MenusChanged();
  check("after a change");
  EXPECT_EQ(Action(MenuId::Hint)->text(), "提示:剩 3 次");
  EXPECT_TRUE(Action(MenuId::Hint)->isEnabled());
}

TEST_F(WindowTest, ItemsUnderADisabledMenuAreDisabledWithTheirShortcuts) {
  g.menus[MenuId::GameType0].enabled = false;
  window.MenusChanged();
  EXPECT_FALSE(Action(MenuId::Diff0Easy)->isEnabled());
  // The shortcut of a disabled item does nothing either. The play count staying at zero shows that
  // no game started.
  QTest::keyClick(&window, Qt::Key_F1);
  HandleQueuedEvents();
  EXPECT_EQ(g.settings.playCount, 0);  // no game was started
}

TEST_F(WindowTest, ShortcutKeysBelongToTheirItems) {
  const struct {
    MenuId id;
    const char* keys;
  } cases[] = {
      {MenuId::Diff0Easy, "F1"}, {MenuId::Diff0Normal, "F2"}, {MenuId::Diff0Hard, "F3"},
      {MenuId::Hint, "F5"},       {MenuId::Reshuffle, "F6"},     {MenuId::Pause, "F7"},
      {MenuId::Record, "F9"},    {MenuId::QuitGame, "F12"},   {MenuId::Diff1Easy, ""},
      {MenuId::Diff2Easy, ""},   {MenuId::Exit, ""},
  };
  // An empty string means that the item has no shortcut.
  for (const auto& c : cases) EXPECT_EQ(Action(c.id)->shortcut().toString(), c.keys) << c.keys;
}

TEST_F(WindowTest, WithoutASoundDeviceTheSwitchesAreGreyAndOff) {
  // NullSound has no sound device, so loading leaves both switches disabled and both settings off.
  EXPECT_FALSE(Action(MenuId::Music)->isEnabled());
  EXPECT_FALSE(Action(MenuId::Sound)->isEnabled());
  EXPECT_FALSE(Action(MenuId::Sound)->isChecked());
  EXPECT_FALSE(g.settings.sound);
  EXPECT_FALSE(g.settings.music);
}

TEST_F(WindowTest, APointerPressChoosesTheTileUnderIt) {
  StartLevel();
  // (161, 75) is the centre of cell (1, 1).
  QTest::mouseClick(Board(), Qt::LeftButton, {}, QPoint(161, 75));
  EXPECT_EQ(g.firstPick.value().c, 1);
  EXPECT_EQ(g.firstPick.value().r, 1);
  // Row 50 is the cell's top row, where the test face is transparent, so the frame colour shows
  // whether the tile is highlighted.
  EXPECT_EQ(Board()->image().pixel(161, 50), FrameColour(g.player1.tileFrameStyle, true));
  // A right press anywhere takes the first pick back and draws the frame unhighlighted again.
  QTest::mouseClick(Board(), Qt::RightButton, {}, QPoint(500, 300));
  EXPECT_FALSE(g.firstPick);
  EXPECT_EQ(Board()->image().pixel(161, 50), FrameColour(g.player1.tileFrameStyle, false));
}

TEST_F(WindowTest, APairIsShownWithItsPathThenRemoved) {
  StartLevel();
  g.session.elapsedMs = 30000;
  // The path's wait serves timers: the watch looks at the board while the
  // path is shown, however late the second press comes on a busy machine.
  bool disabledDuringPath = false;
  QRgb pathPixel = 0;
  QTimer watch;
  // While the path is shown, the second pick is set and the board disabled. The watch samples the
  // pixel then, halfway between the two centres at 161 and 201.
  QObject::connect(&watch, &QTimer::timeout, &window, [&] {
    // The second choice stands until the pair's path has been shown.
    if (disabledDuringPath || !g.secondPick || Board()->isEnabled()) return;
    disabledDuringPath = true;
    pathPixel = Board()->image().pixel(181, 75);
  });
  watch.start(5);
  QTest::mouseClick(Board(), Qt::LeftButton, {}, QPoint(161, 75));
  QTest::mouseClick(Board(), Qt::LeftButton, {}, QPoint(201, 75));
  watch.stop();
  EXPECT_TRUE(disabledDuringPath);
  // The path is drawn in yellow, and after the pair is removed that column is black again.
  EXPECT_EQ(pathPixel, qRgb(255, 255, 0));
  EXPECT_TRUE(Board()->isEnabled());
  EXPECT_FALSE(g.board.grid[1][1].present);
  EXPECT_EQ(Board()->image().pixel(181, 75), 0xff000000u);  // the line is gone with the pair
}

// The path is painted before its 100 ms wait begins, not by the first paint
// served inside the wait, so it is on the screen for the whole of it.
TEST_F(WindowTest, ThePathIsPaintedBeforeItsWaitBegins) {
  struct PaintWatch : QObject {
    // Records the event loop's nesting level and the path pixel at each paint of the board.
    explicit PaintWatch(PictureBox* box) : box(box) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint)
        paints.push_back({QThread::currentThread()->loopLevel(), box->image().pixel(181, 75)});
      return false;
    }
    PictureBox* box;
    std::vector<std::pair<int, QRgb>> paints;
  };
  StartLevel();
  g.session.elapsedMs = 30000;
  QTest::mouseClick(Board(), Qt::LeftButton, {}, QPoint(161, 75));
  QCoreApplication::processEvents();  // the first pick's repaint, before the watch starts
  // A paint served by the wait would run one loop level deeper than this one. A first paint at
  // this level, already yellow, was painted before the wait.
  const int levelOutsideTheWait = QThread::currentThread()->loopLevel();
  PaintWatch watch(Board());
  QTest::mouseClick(Board(), Qt::LeftButton, {}, QPoint(201, 75));
  ASSERT_FALSE(watch.paints.empty());
  EXPECT_EQ(watch.paints.front().first, levelOutsideTheWait);
  EXPECT_EQ(watch.paints.front().second, qRgb(255, 255, 0));
}

TEST_F(WindowTest, TheKeyboardMovesPlayerTwosCursorInATwoPlayerGameOnly) {
  StartLevel(GameType::Single);
  // Set by hand because the keys are handled only while a game runs.
  g.gameRunning = true;  // as inside RunGame
  QTest::keyClick(Board(), Qt::Key_Down);
  EXPECT_EQ(window.partnerCursor()->pos(), QPoint(75, 70));

  g.session.gameType = GameType::TwoPlayersLocal;
  QTest::keyClick(Board(), Qt::Key_Down);
  // One Down moves player 2's cursor 50 pixels, one cell's height: from 70 to 120.
  EXPECT_EQ(window.partnerCursor()->pos(), QPoint(75, 120));
  // Keys reach the window itself while the board is disabled.
  window.SetBoardEnabled(false);
  QTest::keyClick(&window, Qt::Key_Right);
  // One Right moves 40 pixels, one cell's width, and the same left edge is kept in
  // g.input.cursorLeft.
  EXPECT_EQ(window.partnerCursor()->pos(), QPoint(115, 120));
  EXPECT_EQ(g.input.cursorLeft, 115);
  // Nobody plays on a paused board.
  g.session.paused = true;
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(g.input.cursorLeft, 115);
}

TEST_F(WindowTest, APressOnTheCursorPictureChoosesTheCellUnderItsCorner) {
  StartLevel(GameType::TwoPlayersLocal);
  window.SetPartnerCursorVisible(true);
  // The cursor picture is placed so that its corner lies over cell (1, 1), and the press at (3, 6)
  // falls on the picture itself.
  window.MovePartnerCursor(142, 96);  // the corner over cell (1, 1)
  QTest::mouseClick(window.partnerCursor(), Qt::LeftButton, {}, QPoint(3, 6));  // on the arrow
  EXPECT_EQ(g.firstPick.value().c, 1);
  EXPECT_EQ(g.firstPick.value().r, 1);
  // The press chooses player 1's first pick, not player 2's, and hands the focus back to the
  // board.
  EXPECT_FALSE(g.firstPick2);
  EXPECT_TRUE(Board()->hasFocus());
}

TEST_F(WindowTest, F1StartsAnEasyGameAndF12GivesItUp) {
  std::optional<GameType> typeDuring;
  // Each flag starts at the opposite of what is expected, so a game whose `then` never ran fails
  // every check.
  bool tipDuring = false, gameMenuDuring = true, replaysDuring = true;
  DuringGame([&] { QTest::keyClick(&window, Qt::Key_F1); },
             [&] {
               typeDuring = g.session.gameType;
               tipDuring = Action(MenuId::Hint)->isEnabled();
               gameMenuDuring = Action(MenuId::GameType0)->isEnabled();
               replaysDuring = Action(MenuId::ReplayList)->isEnabled();
               QTest::keyClick(&window, Qt::Key_F12);
             });
  EXPECT_EQ(typeDuring, GameType::Single);
  EXPECT_TRUE(tipDuring);
  EXPECT_FALSE(gameMenuDuring);
  EXPECT_FALSE(replaysDuring);
  EXPECT_TRUE(g.session.gameOver);
  EXPECT_EQ(g.settings.playCount, 1);
  // The play count is also written to the settings file at once.
  EXPECT_EQ(ReadSetting("TesmoV3.0", "PlayCount", g.settingsFile.path), "1");
  EXPECT_TRUE(Action(MenuId::GameType0)->isEnabled());
  EXPECT_TRUE(Action(MenuId::ReplayList)->isEnabled());
  EXPECT_EQ(Board()->image().pixel(64, 25), kTitleColour);
}

TEST_F(WindowTest, F7HidesTheBoardBehindThePausePictureAndBringsItBack) {
  // The pause picture, 350 x 350, centred above the bottom 110 rows.
  const QRect pausePicture(209, 50, 350, 350);
  auto faceShown = [&] {
    const QImage& shown = Board()->image();
    for (int c = 1; c <= g.board.cols; ++c) {
      for (int r = 1; r <= g.board.rows; ++r) {
        const BoardCell& cell = g.board.grid[c][r];
        // The centre of cell (c, r): 40 pixels a column and 50 a row from the board's origin, plus
        // half a cell.
        const QPoint at(static_cast<int>(g.board.originX) + 40 * c + 20, static_cast<int>(g.board.originY) + 50 * r + 25);
        if (cell.present && shown.pixel(at) != FaceColour(cell.face)) return false;
      }
    }
    return true;
  };
  bool facesBefore = false, facesAfter = false, enabledPaused = true, enabledAfter = false;
  // Start values opposite to the expected ones, so that a pause or resume that never happened
  // shows.
  int16_t pausedFlag = 0, resumedFlag = 1;
  QRgb topLeft = 0, bottomRight = 0, outside = 0, centreAfter = 0;
  QString caption;
  DuringGame([&] { QTest::keyClick(&window, Qt::Key_F1); },
             [&] {
               facesBefore = faceShown();
               QTest::keyClick(&window, Qt::Key_F7);
               // F7's command is queued, so the picture is read only after that command has been
               // handled.
               HandleQueuedEvents();
               const QImage& paused = Board()->image();
               topLeft = paused.pixel(pausePicture.topLeft());
               bottomRight = paused.pixel(pausePicture.bottomRight());
               outside = paused.pixel(pausePicture.topLeft() - QPoint(1, 1));
               pausedFlag = g.session.paused;
               enabledPaused = Board()->isEnabled();
               caption = Action(MenuId::Pause)->text();
               QTest::keyClick(&window, Qt::Key_F7);
               HandleQueuedEvents();
               facesAfter = faceShown();
               centreAfter = Board()->image().pixel(pausePicture.center());
               resumedFlag = g.session.paused;
               enabledAfter = Board()->isEnabled();
               QTest::keyClick(&window, Qt::Key_F12);
             });
  EXPECT_TRUE(facesBefore);
  EXPECT_EQ(pausedFlag, 1);
  EXPECT_EQ(topLeft, kPauseColour);
  EXPECT_EQ(bottomRight, kPauseColour);
  EXPECT_EQ(outside, 0xff000000u);
  EXPECT_FALSE(enabledPaused);
  EXPECT_EQ(caption, "取消暫停(&P)");
  EXPECT_EQ(resumedFlag, 0);
  EXPECT_TRUE(facesAfter);
  EXPECT_NE(centreAfter, kPauseColour);
  EXPECT_TRUE(enabledAfter);
}

TEST_F(WindowTest, TheCommandLineStartsOnlyAGameWhoseItemIsOpen) {
  using Role = GameStart::Role;
  const struct {
    int16_t advance;
    Role role;
    int16_t difficulty;
    bool open;
  } cases[] = {
      {0, Role::Single, 0, true},  {0, Role::Single, 1, false}, {0, Role::Single, 2, false},
      {0, Role::Host, 0, true},    {0, Role::Host, 2, false},   {0, Role::Guest, 0, true},
      {2, Role::Single, 2, true},  {2, Role::Host, 2, true},
  };
  for (const auto& c : cases) {
    g.settings.advance = c.advance;
    // SetIdleMenus rebuilds the menus from the advance setting, and CanStart answers from those
    // menus.
    SetIdleMenus(g);
    EXPECT_EQ(window.CanStart({c.role, static_cast<Difficulty>(c.difficulty), {}, {}}), c.open)
        << c.advance << " " << static_cast<int>(c.role) << " " << c.difficulty;
  }
  g.settings.advance = 0;
  SetIdleMenus(g);
  // A start whose item is closed is refused without a message, so the play count stays at zero.
  window.StartGame({Role::Single, Difficulty::Hard, {}, {}});
  HandleQueuedEvents();
  EXPECT_EQ(g.settings.playCount, 0);
}

TEST_F(WindowTest, TheCommandLinePlaysASingleGameAsF1To3Would) {
  // Advance 1 opens the Normal item, so a Normal start from the command line runs.
  g.settings.advance = 1;
  SetIdleMenus(g);
  std::optional<GameType> typeDuring;
  std::optional<Difficulty> difficultyDuring;
  int16_t levelRunning = 0;
  DuringGame([&] { window.StartGame({GameStart::Role::Single, Difficulty::Normal, {}, {}}); },
             [&] {
               typeDuring = g.session.gameType;
               difficultyDuring = g.session.difficulty;
               levelRunning = g.session.levelRunning;
               QTest::keyClick(&window, Qt::Key_F12);
             });
  EXPECT_EQ(typeDuring, GameType::Single);
  EXPECT_EQ(difficultyDuring, Difficulty::Normal);
  EXPECT_TRUE(levelRunning);
  EXPECT_EQ(g.settings.playCount, 1);
}

TEST_F(WindowTest, AWholeLevelIsPlayedWithThePointer) {
  QStringList boxes;
  int16_t levelSeen = -1;
  QTimer player;
  player.setInterval(5);
  // Every 5 ms the timer accepts any message box (keeping its title) and plays a removable pair.
  // Once level 1 is reached, the first level was cleared, and it gives the game up.
  QObject::connect(&player, &QTimer::timeout, &window, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->windowTitle();
      return box->accept();
    }
    if (g.session.level == 1) {
      levelSeen = g.session.level;
      return QuitGameCommand(g);
    }
    if (g.input.busy || !Board()->isEnabled() || !g.session.levelRunning) return;
    const auto pair = FindHintPair(g);
    if (!pair) return;
    auto centre = [&](int c, int r) {
      return QPoint(static_cast<int>(CellCentreX(g, c)), static_cast<int>(CellCentreY(g, r)));
    };
    QTest::mouseClick(Board(), Qt::LeftButton, {}, centre(pair->c1, pair->r1));
    QTest::mouseClick(Board(), Qt::LeftButton, {}, centre(pair->c2, pair->r2));
  });
  player.start();
  QTest::keyClick(&window, Qt::Key_F1);
  // The game runs inside the event handling of this wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return levelSeen == 1 && g.session.gameOver; }, 4 * kDeadlineMs));
  EXPECT_EQ(levelSeen, 1);
  EXPECT_TRUE(boxes.contains("成功"));
  // More than 10 a pair, because the level bonus comes on top.
  EXPECT_GT(g.score(), 420);  // 42 pairs, then the level bonus
  EXPECT_TRUE(g.session.gameOver);
}

// Parameterised by the menu item that starts the game and the game type that item should give.
class GameReplayTest : public WindowTest, public ::testing::WithParamInterface<std::pair<MenuId, GameType>> {};

TEST_P(GameReplayTest, AGamePlayedInTheWindowLeavesAReplayThatVerifies) {
  const auto [start, gameType] = GetParam();
  PlayPairsThenGiveUp(window, g, 6, start);
  const std::optional<Replay> kept = TheOneReplayIn(dir.path());
  ASSERT_TRUE(kept.has_value());
  const Replay& replay = *kept;
  EXPECT_EQ(replay.header.difficulty, Difficulty::Easy);
  EXPECT_EQ(replay.header.gameType, gameType);
  EXPECT_EQ(replay.header.score, g.score());
  // At least 10 for each of the six pairs played.
  EXPECT_GE(replay.header.score, 60);  // six pairs
  EXPECT_EQ(replay.header.level, g.session.level);
  const Verification verification = VerifyReplay(replay);
  EXPECT_EQ(verification.verdict, Verdict::Agrees) << VerdictText(verification.verdict);
  EXPECT_EQ(verification.played, replay.header);
}

INSTANTIATE_TEST_SUITE_P(LocalGames, GameReplayTest,
                         ::testing::Values(std::pair{MenuId::Diff0Easy, GameType::Single},
                                           std::pair{MenuId::Diff1Easy, GameType::TwoPlayersLocal}));

TEST_F(WindowTest, AReplayPlaysInTheWindowToTheScreenItsGameEndedWith) {
  PlayPairsThenGiveUp(window, g, 4);
  // The strip at the game's end, copied so that later paints cannot change it. The replay has to
  // end on the same image.
  const QImage stripAtEnd = window.statusStrip()->image().copy();
  const std::vector<std::string> files = ReplayFiles(ReplayFolder(dir.path().toStdString()));
  ASSERT_EQ(files.size(), 1u);
  const Replay replay = std::get<Replay>(DecodeReplay(ReadFileBytes(files[0]).value_or("")));
  const std::optional<std::string> settingsBefore = ReadFileBytes(g.settingsFile.path);
  const float score = g.score();
  const int16_t playCount = g.settings.playCount;

  // The viewer's keys: 8 times the pace, then a pause and its end.
  QStringList titles;
  QTimer viewer;
  int presses = 0;
  QObject::connect(&viewer, &QTimer::timeout, &window, [&] {
    // Pressed one at a time, 20 ms apart, with the title recorded after each: 8 sets the pace, the
    // first Space pauses and the second resumes.
    constexpr Qt::Key kKeys[] = {Qt::Key_8, Qt::Key_Space, Qt::Key_Space};
    if (presses == 3) return;
    QTest::keyClick(&window, kKeys[presses++]);
    titles << window.windowTitle();
  });
  viewer.start(20);
  // A pointer press during the replay is no input of the viewer's game.
  QTimer::singleShot(30, &window, [&] { QTest::mouseClick(Board(), Qt::LeftButton, {}, QPoint(161, 75)); });
  EXPECT_EQ(window.PlayReplay(replay), PlaybackEnd::Played);
  EXPECT_EQ(presses, 3);
  ASSERT_EQ(titles.size(), 3);
  EXPECT_TRUE(titles[0].contains("8×"));
  EXPECT_TRUE(titles[1].contains("暫停"));
  EXPECT_TRUE(window.statusStrip()->image() == stripAtEnd);
  EXPECT_EQ(Board()->image().pixel(64, 25), kTitleColour);
  // Nothing of the viewer's changed: the game, the settings, the replays.
  EXPECT_EQ(g.score(), score);
  EXPECT_EQ(g.settings.playCount, playCount);
  // Still one game: the replay is not counted as a game and leaves no replay file of its own.
  EXPECT_EQ(g.gamesPlayed, 1u);
  EXPECT_EQ(ReadFileBytes(g.settingsFile.path), settingsBefore);
  EXPECT_EQ(ReplayFiles(ReplayFolder(dir.path().toStdString())).size(), 1u);
  EXPECT_EQ(window.windowTitle(), "ParvekV3.0");
}

TEST_F(WindowTest, EscStopsAReplayAndTheTitleScreenComesBack) {
  PlayPairsThenGiveUp(window, g, 3);
  const Replay replay =
      std::get<Replay>(DecodeReplay(ReadFileBytes(ReplayFiles(ReplayFolder(dir.path().toStdString()))[0]).value_or("")));
  // Esc arrives 200 ms into playback and ends the replay as stopped.
  QTimer::singleShot(200, &window, [&] { QTest::keyClick(&window, Qt::Key_Escape); });
  EXPECT_EQ(window.PlayReplay(replay), PlaybackEnd::Stopped);
  EXPECT_EQ(Board()->image().pixel(64, 25), kTitleColour);
  EXPECT_FALSE(Board()->isEnabled());
  // The viewer's own game starts as before.
  PlayPairsThenGiveUp(window, g, 1);
  // A game played after a stopped replay is kept as a second replay file.
  EXPECT_EQ(ReplayFiles(ReplayFolder(dir.path().toStdString())).size(), 2u);
}

TEST_F(WindowTest, ClosingDuringAReplayStopsItAndEndsTheProgram) {
  PlayPairsThenGiveUp(window, g, 3);
  const Replay replay =
      std::get<Replay>(DecodeReplay(ReadFileBytes(ReplayFiles(ReplayFolder(dir.path().toStdString()))[0]).value_or("")));
  // Counts programEnded, which closing the window during playback has to send exactly once.
  QSignalSpy ended(&window, &Form_Main::programEnded);
  QTimer::singleShot(200, &window, [&] { window.close(); });
  EXPECT_EQ(window.PlayReplay(replay), PlaybackEnd::Stopped);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, TheReplayListShowsTheKeptGamesNewestFirstAndPlaysTheChosenOne) {
  PlayPairsThenGiveUp(window, g, 2);
  const float firstScore = g.score();
  PlayPairsThenGiveUp(window, g, 4);
  const float secondScore = g.score();
  const int16_t secondLevel = g.session.level;
  const QImage stripAtEnd = window.statusStrip()->image().copy();
  const std::string folder = ReplayFolder(dir.path().toStdString());
  // A damaged file whose name sorts as the newest.
  ASSERT_FALSE(ReplaceFileBytes(folder + "/29991231-235959-00.pvrp", "PVRP broken"));
  const std::optional<std::string> settingsBefore = ReadFileBytes(g.settingsFile.path);
  const int16_t playCount = g.settings.playCount;

  QList<QStringList> rows;
  QList<bool> choosable;
  QStringList cutTexts;
  // The newest game that reads is chosen already; 8 speeds it up.
  ChooseAReplayThenPress(MenuId::ReplayList, "frmReplays", Qt::Key_8, [&](QWidget& list) {
    const auto* tree = list.findChild<QTreeWidget*>("lvwReplays");
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
      const QTreeWidgetItem* item = tree->topLevelItem(row);
      QStringList texts;
      for (int c = 0; c < item->columnCount(); ++c) {
        texts << item->text(c);
        // Whole, not elided: a column's text within its width, beside the
        // item's margins.
        const int width = item->isFirstColumnSpanned() ? tree->viewport()->width() : tree->columnWidth(c);
        if (tree->fontMetrics().horizontalAdvance(item->text(c)) + 8 > width) cutTexts << item->text(c);
      }
      rows << texts;
      choosable << item->flags().testFlag(Qt::ItemIsEnabled);
    }
    return list.findChild<QPushButton*>("cmdPlay");
  });

  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[0].value(0).endsWith("檔案已損壞")) << rows[0].value(0).toStdString();
  EXPECT_TRUE(cutTexts.isEmpty()) << cutTexts.join(", ").toStdString();
  // The damaged file is listed first, as the newest, but cannot be chosen.
  EXPECT_EQ(choosable, (QList<bool>{false, true, true}));
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  // The columns after the date and time: difficulty, game type, score as FloatText writes it, and
  // level.
  const QStringList second{"Easy", "單人", QString::fromStdString(FloatText(secondScore)), QString::number(secondLevel)};
  EXPECT_TRUE(rows[1][0].startsWith(today)) << rows[1][0].toStdString();
  EXPECT_EQ(rows[1].mid(1), second);
  EXPECT_EQ(rows[2].value(3), QString::fromStdString(FloatText(firstScore)));
  // The chosen game played to the screen it ended with.
  EXPECT_TRUE(window.statusStrip()->image() == stripAtEnd);
  EXPECT_EQ(Board()->image().pixel(64, 25), kTitleColour);
  // Nothing of the viewer's changed.
  EXPECT_EQ(g.score(), secondScore);
  EXPECT_EQ(g.settings.playCount, playCount);
  EXPECT_EQ(g.gamesPlayed, 2u);
  EXPECT_EQ(ReadFileBytes(g.settingsFile.path), settingsBefore);
  EXPECT_EQ(ReplayFiles(folder).size(), 3u);
}

TEST_F(WindowTest, AListedReplayWhoseGameDoesNotAgreeIsRefusedWithItsReason) {
  const std::string folder = ReplayFolder(dir.path().toStdString());
  std::string path;
  // A header that reads, over a journal that is no game; field by field, as
  // GCC's -O3 takes the nested designated string for one left uninitialised.
  Replay noGame;
  noGame.header.programVersion = "3.0";
  noGame.header.score = 50;
  noGame.header.date = 1'780'000'000;
  noGame.journal = "x";
  // The test goes on only when KeepReplay returns false. It gives the kept file's path, checked at
  // the end to be the folder's only file.
  ASSERT_FALSE(KeepReplay(folder, noGame, path));
  QString told;
  QTimer viewer;
  QObject::connect(&viewer, &QTimer::timeout, &window, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Play is pressed for the one listed replay. The message box that refuses it is read and
    // accepted, and the wait ends once no modal window is left.
    if (modal && modal->objectName() == "frmReplays") return modal->findChild<QPushButton*>("cmdPlay")->click();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      told = box->text();
      box->accept();
    }
  });
  viewer.start(10);
  Action(MenuId::ReplayList)->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty() && !QApplication::activeModalWidget(); }, kDeadlineMs));
  // The box starts with the refusal and then gives the verdict's reason. The title and the title
  // screen show that nothing played.
  EXPECT_TRUE(told.startsWith("這個重播無法播放:")) << told.toStdString();
  EXPECT_EQ(window.windowTitle(), "ParvekV3.0");
  EXPECT_EQ(Board()->image().pixel(64, 25), kTitleColour);
  // A refused replay is kept, not deleted.
  EXPECT_EQ(ReplayFiles(folder), std::vector<std::string>{path});
}

TEST_F(WindowTest, TheReplayOfAGameThatEntersTheScoreTableIsNamedByItsEntry) {
  // A score file in the temporary folder and empty tables, so the three-pair game takes the first
  // place in table 0.
  g.scoreFile.path = dir.filePath("TesmoV3.0.hst").toStdString();
  ResetScoreTables(g);
  PlayPairsThenGiveUp(window, g, 3, MenuId::Diff0Easy, "阿明");
  ASSERT_EQ(g.scoreTables[0][0].name, "阿明");
  PlayPairsThenGiveUp(window, g, 1);
  const std::string folder = ReplayFolder(dir.path().toStdString());
  const std::vector<std::string> files = ReplayFiles(folder);
  ASSERT_EQ(files.size(), 2u);
  // The entry names the first game's replay, also as the score file gives
  // it back; the game that entered nothing is named by no entry.
  EXPECT_EQ(ReplayOfEntry(folder, 0, g.scoreTables[0][0]), files[0]);
  ASSERT_TRUE(LoadScoreFile(g));
  EXPECT_EQ(ReplayOfEntry(folder, 0, g.scoreTables[0][0]), files[0]);
  EXPECT_EQ(ReadScoreReplayLinks(folder).size(), 1u);

  // The leaderboard offers the entry's replay, which plays in the window.
  ChooseAReplayThenPress(MenuId::Record, "frmScore2", Qt::Key_Escape, [](QWidget& board) {
    auto* list = board.findChild<QTreeWidget*>("lvwScore");
    list->setCurrentItem(list->topLevelItem(0));
    return board.findChild<QPushButton*>("cmdReplay");
  });
  EXPECT_EQ(ReplayFiles(folder), files);
}

TEST_F(WindowTest, TheRightButtonOnTheBoardOffersAReplaysKeys) {
  PlayPairsThenGiveUp(window, g, 3);
  const Replay replay =
      std::get<Replay>(DecodeReplay(ReadFileBytes(ReplayFiles(ReplayFolder(dir.path().toStdString()))[0]).value_or("")));
  const float score = g.score();
  // The items chosen in turn: 8×, pause, stop.
  constexpr int kChoices[] = {3, 0, 4};
  int chosen = 0;
  bool menuAsked = false;
  QStringList titles;
  QTimer viewer;
  QObject::connect(&viewer, &QTimer::timeout, &window, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      menu->setActiveAction(menu->actions().value(kChoices[chosen++]));
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
    // The playback title mentions Esc, and the board stays enabled during playback. A new press is
    // made only when no menu is open and choices remain.
    if (menuAsked || chosen == 3 || !Board()->isEnabled() || !window.windowTitle().contains("Esc")) return;
    menuAsked = true;
    // From the event loop: the menu stands open inside the press.
    QTimer::singleShot(0, &window, [&] {
      QTest::mouseClick(Board(), Qt::RightButton, {}, QPoint(161, 75));
      titles << window.windowTitle();
      menuAsked = false;
    });
  });
  viewer.start(10);
  EXPECT_EQ(window.PlayReplay(replay), PlaybackEnd::Stopped);
  EXPECT_EQ(chosen, 3);
  ASSERT_GE(titles.size(), 2);
  EXPECT_TRUE(titles[0].contains("8×")) << titles[0].toStdString();
  EXPECT_TRUE(titles[1].contains("暫停")) << titles[1].toStdString();
  EXPECT_EQ(g.score(), score);
  EXPECT_EQ(Board()->image().pixel(64, 25), kTitleColour);
}

TEST_F(WindowTest, ClosingDuringAGameEndsTheProgram) {
  QSignalSpy ended(&window, &Form_Main::programEnded);
  bool returned = false;
  DuringGame(
      [&] {
        // The game runs inside StartLocalGame. `returned` shows that closing the window lets it
        // return rather than end the process.
        StartLocalGame(g, Difficulty::Easy, GameType::TwoPlayersLocal);
        returned = true;
      },
      [&] { window.close(); });
  EXPECT_TRUE(returned);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_TRUE(g.session.gameOver);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, ClosingUnderAModalBoxClosesTheBoxAndEndsTheProgram) {
  QSignalSpy ended(&window, &Form_Main::programEnded);
  QTimer::singleShot(100, &window, [&] { window.close(); });
  // The box is open when the window closes 100 ms later, and ShowMessageBox returns with it
  // closed.
  window.ShowMessageBox("已無牌可消除，遊戲結束。", "Parvek", MessageIcon::Exclamation);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Once ended, waits return at once and dialogs do not open.
  window.WaitYielding(30000);
  window.ShowMessageBox("x", "Parvek", MessageIcon::None);
}

TEST_F(WindowTest, MessageBoxesCarryTheirTitleIconAndAChineseButton) {
  Translation qtButtons;
  // Installs Qt's own translations for the chosen language, so the standard buttons read in
  // Chinese.
  qtButtons.Apply(Language::Traditional);
  QString title, text, button;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer::singleShot(50, &window, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    button = box->button(QMessageBox::Ok)->text();
    box->accept();
  });
  window.ShowMessageBox("過關成功", "成功", MessageIcon::Exclamation);
  EXPECT_EQ(title, "成功");
  EXPECT_EQ(text, "過關成功");
  // The Exclamation icon is shown as Qt's Warning icon.
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(button, "確定");
}

TEST_F(WindowTest, AQuestionOffersYesAndNoWithNoTheDefault) {
  Translation qtButtons;
  qtButtons.Apply(Language::Traditional);
  QString yes, no;
  bool noIsDefault = false;
  QTimer::singleShot(50, &window, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    yes = box->button(QMessageBox::Yes)->text();
    no = box->button(QMessageBox::No)->text();
    noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
    // Return presses the default button. With No the default, the question answers false.
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_FALSE(window.AskYesNo("確定要放棄這一局嗎？", "放棄"));
  EXPECT_TRUE(noIsDefault);
  EXPECT_EQ(yes, "是(&Y)");
  EXPECT_EQ(no, "否(&N)");
  QTimer::singleShot(50, &window, [] {
    qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Yes)->click();
  });
  EXPECT_TRUE(window.AskYesNo("確定要放棄這一局嗎？", "放棄"));
}

TEST_F(WindowTest, WaitsServeEventsUntilTheirTime) {
  bool served = false;
  QTimer::singleShot(0, &window, [&] { served = true; });
  // A wait of zero serves no events, not even a zero-time timer already posted.
  window.WaitYielding(0);
  EXPECT_FALSE(served);
  window.WaitYielding(20);
  EXPECT_TRUE(served);
  const uint32_t before = g.clock.TickCount();
  window.WaitYielding(30);
  // The game clock advances by at least the time waited.
  EXPECT_GE(g.clock.TickCount() - before, 30u);
}

TEST_F(WindowTest, RandomNumbersLieInZeroToOne) {
  for (int i = 0; i < 10000; ++i) {
    const float r = g.random.NextRandom();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST_F(WindowTest, MessagesShowOverTheBoardInTheMingFont) {
  window.ShowMessage("獲得額外的時間");
  window.ShowMessage2("等待主機");
  EXPECT_TRUE(window.messageLabel()->isVisible());
  EXPECT_EQ(window.messageLabel()->text(), "獲得額外的時間");
  EXPECT_TRUE(window.messageLabel2()->isVisible());
  // The font family can be checked only where that font is installed.
  if (!QFontDatabase::families().contains("AR PL UMing TW")) GTEST_SKIP() << "fonts-arphic-uming is not installed";
  EXPECT_EQ(QFontInfo(window.messageLabel()->font()).family(), "AR PL UMing TW");
}

TEST_F(WindowTest, ATwoLineMessageShowsItsFirstLineWhole) {
  const QString firstLine = "過關成功，請進入第 2 關。";
  // The two lines are joined with CR LF, and only the first line is compared.
  window.ShowMessage2((firstLine + "\r\n剩餘時間、生命值和關數依照比例，可以獲得 120 分。").toStdString());
  auto lastInkedRow = [](const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != 0xff000000u) return y;
    return -1;
  };
  for (QLabel* label : {window.messageLabel(), window.messageLabel2()}) {
    EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // Both labels get the same two-line text, so both are checked with the same alignment and
    // font.
    label->setText(window.messageLabel2()->text());
    QImage drawn(label->size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    label->render(&drawn, {}, {}, QWidget::DrawChildren);
    // The first line alone on a surface with room for it.
    QImage alone(label->width(), 3 * label->height(), QImage::Format_RGB32);
    alone.fill(Qt::black);
    QPainter painter(&alone);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(alone.rect(), Qt::AlignHCenter | Qt::AlignTop, firstLine);
    painter.end();
    const int bottom = lastInkedRow(alone);
    ASSERT_GE(bottom, 0);
    ASSERT_LT(bottom, label->height());
    // Only the rows down to the first line's last ink are compared, so the second line, drawn
    // below, does not count.
    EXPECT_EQ(drawn.copy(0, 0, drawn.width(), bottom + 1), alone.copy(0, 0, alone.width(), bottom + 1))
        << "the first line's glyph rows differ from the line drawn whole";
  }
}

class WindowSoundTest : public ::testing::Test {
 protected:
  static constexpr int kMusicPollMs = 100;  // the window's music timer
  // Unlike WindowTest, the window is loaded but not shown, and it gets a recording sound device,
  // so the music starts on load.
  WindowSoundTest() : window(TestPictures(), sound), g(window.roles()) {
    g.settingsFile = {"TesmoV3.0", dir.filePath("TesmoV3.0.tmp").toStdString()};
    LoadSettings(g);
    window.Load(g, {dir.path(), QString(), dir.path(), std::nullopt, std::nullopt, false, Language::Traditional});
  }
  int Opened() const {
    // The number of tracks opened so far.
    return static_cast<int>(std::count_if(sound.commands.begin(), sound.commands.end(),
                                          [](const std::string& c) { return c.starts_with("open "); }));
  }

  QTemporaryDir dir;
  RecordingSound sound;
  Form_Main window;
  Game g;
};

TEST_F(WindowSoundTest, MusicPlaysFromTheLoadAndTheNextTrackFollows) {
  EXPECT_TRUE(window.menus()->Action(MenuId::Music)->isChecked());
  EXPECT_TRUE(window.menus()->Action(MenuId::Sound)->isChecked());
  EXPECT_TRUE(g.settings.sound);
  EXPECT_TRUE(QFile::exists(dir.filePath("Q7N30.MID")));
  EXPECT_EQ(Opened(), 1);
  // The music timer finds the track over.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Opened() >= 2; }, kDeadlineMs));
}

TEST_F(WindowSoundTest, TheSwitchesTurnSoundAndMusicOff) {
  window.menus()->Action(MenuId::Sound)->trigger();
  window.menus()->Action(MenuId::Music)->trigger();
  HandleQueuedEvents();
  EXPECT_FALSE(window.menus()->Action(MenuId::Sound)->isChecked());
  EXPECT_FALSE(window.menus()->Action(MenuId::Music)->isChecked());
  EXPECT_FALSE(g.settings.sound);
  // Turning the music off closes the player.
  EXPECT_EQ(sound.commands.back(), "close");
  const int opened = Opened();
  LetIntervalsPass(kMusicPollMs, 3);
  EXPECT_EQ(Opened(), opened);  // the timer is off with the music
  // The call on the game's effects still reaches the device and is recorded.
  g.effects.PlaySoundEffect(Effect::FirstChoice);
  EXPECT_EQ(sound.effects, std::vector<Effect>{Effect::FirstChoice});
}

TEST_F(WindowSoundTest, ClosingStopsTheMusicAndRemovesItsFile) {
  window.close();
  EXPECT_EQ(sound.commands.back(), "close");
  // The MIDI file written to the data folder at load is removed when the window closes.
  EXPECT_FALSE(QFile::exists(dir.filePath("Q7N30.MID")));
}

TEST_F(WindowTest, F9OpensTheLeaderboardOverTheMainWindow) {
  QString opened;
  QWidget* parent = nullptr;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &window, [&] {
    // The leaderboard is the first modal window to open. Its title and parent are read, and it is
    // closed so that F9's handling returns.
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    watch.stop();
    opened = dialog->windowTitle();
    parent = dialog->parentWidget();
    dialog->close();
  });
  watch.start(5);
  QTest::keyClick(&window, Qt::Key_F9);
  // The dialog runs inside the event handling of this wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, kDeadlineMs));
  EXPECT_EQ(opened, "Parvek3 排行榜");
  EXPECT_EQ(parent, &window);
}

TEST_F(WindowTest, AGuestFromTheCommandLinePlaysTheBoardTheHostSends) {
  // The host's side: its greeting and its first board, as its game sends them.
  TestWorld hostPort;
  hostPort.linkOpen = true;
  Game host(hostPort);
  host.player1.name = "Host";
  SetDifficulty(host, Difficulty::Easy);
  HostAccepted(host);
  DealLevel(host);
  SendBoard(host);
  std::string hostBytes;
  for (const std::string& message : hostPort.sent) hostBytes += message;

  QTcpServer listener;
  // Port 0 lets the system choose a free port, and the guest is sent to the port given.
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
  QTcpSocket* guest = nullptr;
  QByteArray fromGuest;
  QObject::connect(&listener, &QTcpServer::newConnection, &window, [&] {
    guest = listener.nextPendingConnection();
    QObject::connect(guest, &QIODevice::readyRead, &window, [&] { fromGuest += guest->readAll(); });
    guest->write(hostBytes.data(), static_cast<qint64>(hostBytes.size()));
  });
  // Once the guest plays the host's board, it gives up.
  bool sameBoard = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &window, [&] {
    // The guest gives up once it runs a co-op game whose grid equals the host's.
    if (!g.gameRunning || g.session.gameType != GameType::NetworkCoop || !(g.board.grid == host.board.grid)) return;
    sameBoard = true;
    watch.stop();
    QuitGameCommand(g);
  });
  watch.start(20);
  g.player1.name = "Guest";
  window.StartGame({GameStart::Role::Guest, Difficulty::Easy, "127.0.0.1", QString::number(listener.serverPort())});
  ASSERT_TRUE(QTest::qWaitFor([&] { return sameBoard && !g.gameRunning; }, 10000));
  // The host's full board: 84 tiles, 42 pairs.
  EXPECT_EQ(g.session.tilesLeft, 84);
  // The guest's bytes start with its Connection message carrying its name and end with BreakConn
  // when it gives up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fromGuest.endsWith("BreakConn,1,,,*&^"); }, 5000));
  EXPECT_TRUE(fromGuest.startsWith("Connection,0,Guest,,*&^"));
}

// The window as the co-op guest of a host endpoint, asked for on the command
// line: the name typed in the connection dialog, the host's figures, board
// and messages, and the pairs taken up to the guest's giving up are all in the
// guest's replay, which verifies.
TEST_F(WindowTest, ACoopGuestsGameLeavesAReplayThatVerifies) {
  Endpoint host;
  // The host endpoint is given the Normal item of the third game menu. The guest asks for Easy,
  // but the replay checks below expect Normal, the host's difficulty.
  host.Post([](Game&, LoopbackWorld& world) {
    world.deliver({.kind = InputKind::MenuCommand, .menu = MenuId::Diff2Normal});
  });
  quint16 port = 0;
  // The host is ready once its world reports a listening port other than 0.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (port = host.Call([](Game&, LoopbackWorld& world) { return world.ListeningPort(); })) != 0; },
      kDeadlineMs));
  g.player1.name = "小華";
  PlayPairsThenGiveUp(window, g, 6, [&] {
    window.StartGame({GameStart::Role::Guest, Difficulty::Easy, "127.0.0.1", QString::number(port)});
  });
  const QImage stripAtEnd = window.statusStrip()->image().copy();
  const std::optional<Replay> kept = TheOneReplayIn(dir.path());
  ASSERT_TRUE(kept.has_value());
  const Replay& replay = *kept;
  EXPECT_EQ(replay.header.difficulty, Difficulty::Normal);
  EXPECT_EQ(replay.header.score, g.score());
  EXPECT_GT(replay.header.score, 0);
  const Verification verification = VerifyReplay(replay);
  EXPECT_EQ(verification.verdict, Verdict::Agrees) << VerdictText(verification.verdict);
  EXPECT_EQ(verification.played, replay.header);
  // The name typed in the dialog is the replay's too.
  Playing playing(replay.journal);
  EXPECT_EQ(playing.playback.Play(playing.g), PlaybackEnd::Played);
  EXPECT_EQ(playing.g.player1.name, "小華");
  // Played in the window, it ends on the screen the guest's game ended with.
  EXPECT_EQ(window.PlayReplay(replay), PlaybackEnd::Played);
  EXPECT_TRUE(window.statusStrip()->image() == stripAtEnd);
}

// The help command run in a folder of the test's own, with a desktop opener
// of the test's own first on PATH: it writes down what it was asked to open
// and ends with the status the test gives it.
class HelpTest : public WindowTest {
 protected:
  // The base fixture has already loaded the window. The current folder then becomes a temporary
  // one, and the opener's folder goes first on PATH, so Help finds the test's script first.
  HelpTest() : previousFolder(QDir::currentPath()), previousPath(qgetenv("PATH")) {
    QDir::setCurrent(current.path());
    qputenv("PATH", opener.path().toLocal8Bit() + ":" + previousPath);
  }
  // Restores the folder and PATH, so the next test starts with the ones it had.
  ~HelpTest() override {
    QDir::setCurrent(previousFolder);
    qputenv("PATH", previousPath);
  }
  static void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // What the opener was asked to open; it ends with `status`.
  QString OpenedByHelp(int status = 0) {
    const QString record = opener.filePath("opened");
    // Removing the record first means that the wait below sees only this Help's record.
    QFile::remove(record);
    QFile script(opener.filePath(kDesktopOpener));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its argument to a .part file and then moves it into place, so the record
    // appears only when complete.
    script.write(QString("#!/bin/sh\nprintf %s \"$1\" > %1.part && mv %1.part %1\nexit %2\n")
                     .arg(record)
                     .arg(status)
                     .toLocal8Bit());
    script.close();
    // Owner read and execute only, enough for the shell to run it.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Action(MenuId::Help)->trigger();
    // Help runs the opener without waiting for it. This waits up to 20 s for its record to appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 20000));
    QFile opened(record);
    opened.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(opened.readAll());
  }

  QTemporaryDir current;
  QTemporaryDir opener;
  QString previousFolder;
  QByteArray previousPath;
};

TEST_F(HelpTest, HelpOpensTheDocumentInTheCurrentFolder) {
  // A .chm in the current folder is opened before the manual in the data folder.
  Touch(current.filePath("Tesmo30.chm"));
  Touch(dir.filePath("parvek-manual.html"));
  EXPECT_EQ(OpenedByHelp(), current.filePath("Tesmo30.chm"));
}

TEST_F(HelpTest, HelpOpensOurManualBesideTheProgramWithoutTheDocument) {
  Touch(dir.filePath("parvek-manual.html"));
  EXPECT_EQ(OpenedByHelp(), dir.filePath("parvek-manual.html"));
  // Nothing is said when the desktop opened it.
  EXPECT_FALSE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 300));
}

TEST_F(HelpTest, HelpOpensTheManualOfTheLanguageChosenInTheMenu) {
  // The manual of every language is present, so the file opened shows which language Help used.
  for (Language language : kLanguages) Touch(dir.filePath(ManualFileName(language)));
  const struct {
    MenuId item;
    Language language;
  } switches[] = {{MenuId::LanguageEnglish, Language::English},
                  {MenuId::LanguageSimplified, Language::Simplified},
                  {MenuId::LanguageTraditional, Language::Traditional}};
  for (const auto& to : switches) {
    Action(to.item)->trigger();
    EXPECT_EQ(OpenedByHelp().toStdString(), dir.filePath(ManualFileName(to.language)).toStdString());
  }
}

// The opener ends with status 3. Help then says it could not open the manual, naming its path, in
// an OK box that ModalAnswers answers.
TEST_F(HelpTest, ADesktopThatCannotOpenTheManualIsSaidWithItsPath) {
  Touch(dir.filePath("parvek-manual.html"));
  ModalAnswers answers;
  BoxSeen seen;
  answers.ExpectBox([&seen](QMessageBox* box) {
    seen = Seen(box);
    ModalAnswers::Press(box->button(QMessageBox::Ok));
  });
  // xdg-open's status when no program could open the file.
  EXPECT_EQ(OpenedByHelp(3), dir.filePath("parvek-manual.html"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.AllAnswered(); }, 20000));
  EXPECT_TRUE(answers.unexpected.isEmpty());
  EXPECT_EQ(seen.title, "Parvek");
  EXPECT_TRUE(seen.text.contains(dir.filePath("parvek-manual.html"))) << seen.text.toStdString();
}

}  // namespace
}  // namespace parvek

