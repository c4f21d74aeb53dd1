// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/replay/replay_folder.h"
#include "core/session/run_game.h"
#include "core/support/file_bytes.h"
#include "harness/cell_centre.h"
#include "ui/menu_bar_mirror.h"
#include "ui/form_main.h"
#include "ui/picture_box.h"

namespace parvek {

// Records "open " followed by the MIDI bytes, and always reports that the music opened.
bool RecordingSound::OpenMusic(std::string_view midi) {
  commands.push_back("open " + std::string(midi));
  return true;
}

// Records the query and answers with whatever the test put in status.
MusicState RecordingSound::MusicStatus() {
  commands.push_back("status");
  return status;
}

// The difficulty has to be set before SetupLevel lays the level, and the board enabled and focused
// before the clicks. The clicks at (161, 75) and (201, 75) are cell (1, 1) and its neighbour to
// the right.
void ClearFirstPairOfAnEasyLevel(Form_Main& window, Game& g) {
  SetDifficulty(g, Difficulty::Easy);
  SetupLevel(g);
  window.SetBoardEnabled(true);
  window.FocusBoard();
  window.DrawMjCard();
  QTest::mouseClick(window.boardSurface(), Qt::LeftButton, {}, QPoint(161, 75));
  QTest::mouseClick(window.boardSurface(), Qt::LeftButton, {}, QPoint(201, 75));
}

// There is no replay when the folder holds no file or more than one. An unreadable file decodes
// from an empty string, and anything that does not decode to a Replay also gives none.
std::optional<Replay> TheOneReplayIn(const QString& dataDir) {
  const std::vector<std::string> files = ReplayFiles(ReplayFolder(dataDir.toStdString()));
  if (files.size() != 1) return std::nullopt;
  auto decoded = DecodeReplay(ReadFileBytes(files[0]).value_or(""));
  if (!std::holds_alternative<Replay>(decoded)) return std::nullopt;
  return std::move(std::get<Replay>(decoded));
}

// Wraps the menu item's trigger as the start function of the other overload.
void PlayPairsThenGiveUp(Form_Main& window, Game& g, int pairs, MenuId start, const QString& name) {
  PlayPairsThenGiveUp(
      window, g, pairs, [&window, start] { window.menus()->Action(start)->trigger(); }, name);
}

void PlayPairsThenGiveUp(Form_Main& window, Game& g, int pairs, const std::function<void()>& start,
                         const QString& name) {
  int cleared = 0;
  bool named = false;
  // Every 5 ms the timer deals with whatever is in front first: a message box (Yes when it has
  // one, otherwise accepted), then the name entry, then any other dialog. Only after that does it
  // play.
  QTimer player;
  player.setInterval(5);
  QObject::connect(&player, &QTimer::timeout, &window, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // Giving up asks a yes/no question, and pressing Yes is what ends the game. Boxes without
      // Yes, such as notices, are accepted.
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) return yes->click();
      return box->accept();
    }
    if (QWidget* entry = QApplication::activeModalWidget();
        entry && entry->objectName() == "frmScore1" && !name.isEmpty()) {
      // The name is typed and OK is pressed only once, while the entry may stay the active modal
      // widget for several ticks.
      if (named) return;
      named = true;
      entry->findChild<QLineEdit*>("txtName")->setText(name);
      // From the event loop, not from inside this timer: the leaderboard the
      // entry opens is then refused by this timer.
      QTimer::singleShot(0, entry->findChild<QPushButton*>("Cmd_OK"), &QPushButton::click);
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The connection dialog is left for the game to handle and is not refused.
    if (dialog && dialog != window.connectionDialog()) return dialog->reject();
    if (dialog) return;
    // Nothing is played while input is busy (a pair's path being shown, for one), while the board
    // is disabled, or while no level is running.
    if (g.input.busy || !window.boardSurface()->isEnabled() || !g.session.levelRunning || g.session.gameOver) return;
    if (cleared == pairs) {
      // F12 is the active window's shortcut, and a dialog closed since (the
      // connection dialog) may have left no window active.
      window.activateWindow();
      return QTest::keyClick(&window, Qt::Key_F12);
    }
    // FindHintPair gives a pair that can be removed, if there is one. Without one, the tick waits
    // for the board to change.
    const auto pair = FindHintPair(g);
    if (!pair) return;
    for (const auto& [c, r] : {std::pair{pair->c1, pair->r1}, std::pair{pair->c2, pair->r2}})
      QTest::mouseClick(window.boardSurface(), Qt::LeftButton, {},
                        QPoint(static_cast<int>(CellCentreX(g, c)), static_cast<int>(CellCentreY(g, r))));
    // In a local two-player game the arrow keys also move player 2's cursor, so player 2's input
    // goes into the game as well.
    if (g.session.gameType == GameType::TwoPlayersLocal) {
      QTest::keyClick(window.boardSurface(), Qt::Key_Right);
      QTest::keyClick(window.boardSurface(), Qt::Key_Down);
    }
    // Counts pairs clicked, not pairs the game confirmed, so `pairs` is the number of click pairs
    // sent before F12.
    ++cleared;
  });
  player.start();
  // The game is over when gamesPlayed changes from this value.
  const uint32_t played = g.gamesPlayed;
  // A dialog closed earlier may have left no window active: F1 is the
  // active window's shortcut.
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  start();
  // Generous for a loaded machine.
  constexpr int kGameDeadlineMs = 120000;
  // start() may return before the game ends, or it may run the game inside itself. In either case
  // this wait serves events, and with them the timer that plays.
  EXPECT_TRUE(QTest::qWaitFor([&] { return g.gamesPlayed != played; }, kGameDeadlineMs));
}

}  // namespace parvek
