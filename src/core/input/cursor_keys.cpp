// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/cell_under_point.h"
#include "core/input/held_input.h"
#include "core/input/pointer_input.h"

namespace parvek {
namespace {

constexpr int16_t kColumnStep = kCellWidth;
constexpr int16_t kRowStep = kCellHeight;
// The cursor moves over sixteen columns: this many steps right of its left
// limit.
constexpr int16_t kCursorColumnSteps = 15;

// The keyboard player's choose key at (x, y). Unlike a pointer press, a
// choose on an empty cell or after a finished pair cancels.
void Choose(Game& g, int16_t x, int16_t y) {
  const auto cell = CellUnderPoint(g, x, y);
  if (!cell) return;
  const bool tile = g.board.grid[cell->c][cell->r].present;
  const Cell here = *cell;
  if (!g.firstPick2 && tile) {
    g.firstPick2 = here;
    PlayEffect(g, Effect::FirstChoice);
    g.boardView.DrawMjCard();
  } else if (g.secondPick2 || !tile) {
    ClearSelection(g, Selection::Player2);
    g.boardView.DrawMjCard();
    PlayEffect(g, Effect::ChoiceDropped);
  } else if (g.firstPick2 == here) {
    ClearSelection(g, Selection::Player2);
    g.boardView.DrawMjCard();
  } else {
    g.secondPick2 = here;
    ResolvePicks(g);
  }
}

// Moves the cursor picture one cell for an arrow key, within its limits;
// false for any other key.
bool MoveCursor(Game& g, Key key) {
  int16_t& left = g.input.cursorLeft;
  int16_t& top = g.input.cursorTop;
  const int16_t leftLimit = kCursorLeftLimit;
  const int16_t rightLimit = static_cast<int16_t>(leftLimit + kCursorColumnSteps * kColumnStep);
  const int16_t topLimit = kCursorTopLimit;
  switch (key) {
    case Key::Left:
      left = left <= leftLimit ? leftLimit : static_cast<int16_t>(left - kColumnStep);
      break;
    case Key::Right:
      left = left >= rightLimit ? rightLimit : static_cast<int16_t>(left + kColumnStep);
      break;
    case Key::Up:
      top = top >= topLimit + kBoardSurfaceTop + kRowStep ? static_cast<int16_t>(top - kRowStep)
                                                           : static_cast<int16_t>(topLimit + kRowStep);
      break;
    case Key::Down:
      top = kBoardSurfaceTop + top < g.board.rows * kRowStep + topLimit
                ? static_cast<int16_t>(top + kRowStep)
                : static_cast<int16_t>(kBoardSurfaceHeight - kRowStep - kCursorPictureSize);
      break;
    default:
      return false;
  }
  return true;
}

// The keys act on the board of a game under way only: after the game the old
// board would come back over the title, and the pause hides it from both
// players.
bool PlayerTwoKeysAct(const Game& g) {
  return g.gameRunning && !g.session.gameOver && !g.session.paused;
}

}  // namespace

void CursorKeyDown(Game& g, Key key, int16_t x, int16_t y, bool fromPeer) {
  ApplyInOrder(g, [&g, key, x, y, fromPeer] { CursorKeyDown(g, key, x, y, fromPeer); },
               [&] {
                 if (!PlayerTwoKeysAct(g)) return;
                 if (key == Key::Choose) return Choose(g, x, y);
                 if (!MoveCursor(g, key)) return;
                 g.partnerCursor.MovePartnerCursor(g.input.cursorLeft, g.input.cursorTop);
                 g.boardView.DrawMjCard();
               });
}

bool PlayerTwoKeyDown(Game& g, Key key) {
  if (g.session.gameType != GameType::TwoPlayersLocal) return false;
  CursorKeyDown(g, key, g.input.cursorLeft, static_cast<int16_t>(g.input.cursorTop - kBoardSurfaceTop), false);
  return true;
}

}  // namespace parvek
