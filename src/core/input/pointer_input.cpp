// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input/pointer_input.h"

#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/cell_under_point.h"
#include "core/input/held_input.h"
#include "core/net/board_sync.h"
#include "core/net/referee.h"
#include "core/net/send.h"
#include "core/net/wire.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

// One player's press: the primary button chooses, any other button cancels.
// `choices` names the player's choices.
void Press(Game& g, PointerButton button, float x, float y, Selection choices) {
  // These are references into the game, so the assignments below change the chosen player's own
  // picks.
  std::optional<Cell>& first = choices == Selection::Player1 ? g.firstPick : g.firstPick2;
  std::optional<Cell>& second = choices == Selection::Player1 ? g.secondPick : g.secondPick2;
  if (button != PointerButton::Primary) {
    // With nothing chosen, a cancel does nothing at all: no redraw and no sound.
    if (!first) return;
    ClearSelection(g, choices);
    g.boardView.DrawMjCard();
    PlayEffect(g, Effect::ChoiceDropped);
    return;
  }
  const auto cell = CellUnderPoint(g, x, y);
  if (!cell) return;
  const bool tile = g.board.grid[cell->c][cell->r].present;
  // A first choice needs a tile. A press on an empty cell, or after a second choice, is ignored
  // here, whereas the keyboard's choose key cancels in those cases. The same cell pressed twice
  // drops the choice, and any other tile becomes the second choice and is resolved.
  if (!first && tile) {
    first = *cell;
    PlayEffect(g, Effect::FirstChoice);
    g.boardView.DrawMjCard();
  } else if (second || !tile) {
    return;
  } else if (first == *cell) {
    ClearSelection(g, choices);
    g.boardView.DrawMjCard();
  } else {
    second = *cell;
    ResolvePicks(g);
  }
}

}  // namespace

void PointerDown(Game& g, PointerButton button, float x, float y, bool fromPeer) {
  // The held call is this function again, so when it is served later it goes through ApplyInOrder
  // once more.
  ApplyInOrder(g, [&g, button, x, y, fromPeer] { PointerDown(g, button, x, y, fromPeer); },
               [&] {
                 const int16_t tilesBefore = g.session.tilesLeft;
                 // Read before the press, which may change or clear the first choice.
                 const std::optional<Cell> first = g.firstPick;
                 Press(g, button, x, y, Selection::Player1);
                 // A removed pair shows up as exactly two fewer tiles after the press, for example
                 // 144 before and 142 after.
                 if (g.session.tilesLeft == tilesBefore - 2) NoteHostPair(g, first, x, y);
                 // Only local presses are relayed, so a press received from the partner is not
                 // echoed back.
                 if (g.session.gameType == GameType::NetworkCoop && !fromPeer)
                   sendCnData(g, PressMessage{ButtonCode(button), x, y});
               });
}

void PartnerPointerDown(Game& g, PointerButton button, float x, float y) {
  ApplyInOrder(g, [&g, button, x, y] { PartnerPointerDown(g, button, x, y); }, [&] {
    // The race is asked about before Press changes player 2's choices. When there is one, the
    // scores are sent after the press.
    const bool race = GuestPressRaces(g, button, x, y);
    Press(g, button, x, y, Selection::Player2);
    if (race) SendScores(g);
  });
}

void PointerMove(Game& g, HeldButtons held, float x, float y, bool fromPeer) {
  // Outside network co-op, pointer moves have no effect.
  if (g.session.gameType != GameType::NetworkCoop) return;
  if (fromPeer) {
    // The partner's coordinates are rounded into the window pixels of the cursor picture.
    g.input.cursorLeft = RoundToInt16(x);
    g.input.cursorTop = RoundToInt16(y);
    g.partnerCursor.MovePartnerCursor(g.input.cursorLeft, g.input.cursorTop);
  } else {
    // A local y is relative to the board surface, and kBoardSurfaceTop turns it into a window
    // pixel: 100 becomes 145.
    sendCnData(g, PointerMoveMessage{HeldButtonsCode(held), x, kBoardSurfaceTop + y});
  }
}

}  // namespace parvek
