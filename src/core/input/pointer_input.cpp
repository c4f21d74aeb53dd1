#include "input/pointer_input.h"

#include "board/rules.h"
#include "game.h"
#include "input/cell_under_point.h"
#include "input/held_input.h"
#include "net/send.h"
#include "support/number_text.h"
#include "support/rounding.h"

namespace parvek {
namespace {

bool IsSet(const CellPos& p) { return p.x >= 0; }
bool IsCell(const CellPos& p, CellIndex cell) { return p.x == cell.c && p.y == cell.r; }
CellPos AsChoice(CellIndex cell) { return {static_cast<float>(cell.c), static_cast<float>(cell.r)}; }

// One player's press: button 1 chooses, any other button cancels. `group` is
// the player's selection group (1 or 2).
void Press(Game& g, int16_t Button, float X, float Y, int16_t group) {
  CellPos& first = group == 1 ? g.firstPick : g.firstPick2;
  CellPos& second = group == 1 ? g.secondPick : g.secondPick2;
  if (Button != 1) {
    if (!IsSet(first)) return;
    ClearSelection(g, group);
    g.screen.DrawMjCard();
    PlayEffect(g, Effect::ChoiceDropped);
    return;
  }
  const auto cell = CellUnderPoint(g, X, Y);
  if (!cell) return;
  const bool tile = g.grid[cell->c][cell->r].present == -1;
  if (!IsSet(first) && tile) {
    first = AsChoice(*cell);
    PlayEffect(g, Effect::FirstChoice);
    g.screen.DrawMjCard();
  } else if (IsSet(second) || !tile) {
    return;
  } else if (IsCell(first, *cell)) {
    ClearSelection(g, group);
    g.screen.DrawMjCard();
  } else {
    second = AsChoice(*cell);
    ResolvePicks(g);
  }
}

}  // namespace

void PointerDown(Game& g, int16_t Button, float X, float Y, int16_t fromPeer) {
  ApplyInOrder(g, [&g, Button, X, Y, fromPeer] { PointerDown(g, Button, X, Y, fromPeer); },
               [&] {
                 Press(g, Button, X, Y, 1);
                 if (g.session.gameType == kNetworkCoop && fromPeer == 0)
                   sendCnData(g, "MouseDown", "1", std::to_string(Button), FloatText(X), FloatText(Y));
               });
}

void PartnerPointerDown(Game& g, int16_t Button, float X, float Y) {
  ApplyInOrder(g, [&g, Button, X, Y] { PartnerPointerDown(g, Button, X, Y); }, [&] { Press(g, Button, X, Y, 2); });
}

void PointerMove(Game& g, int16_t Button, float X, float Y, int16_t fromPeer) {
  if (g.session.gameType != kNetworkCoop) return;
  if (fromPeer == 1) {
    g.input.cursorLeft = RoundToInt16(X);
    g.input.cursorTop = RoundToInt16(Y);
    g.screen.MovePartnerCursor(g.input.cursorLeft, g.input.cursorTop);
  } else {
    sendCnData(g, "MouseMove", "1", std::to_string(Button), FloatText(X), FloatText(kBoardSurfaceTop + Y));
  }
}

}  // namespace parvek
