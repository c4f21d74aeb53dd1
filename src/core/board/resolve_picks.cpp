// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <iterator>
#include <optional>

#include "core/board/rules.h"
#include "core/bonus/lottery.h"
#include "core/game.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

// The tile a choice names: nothing for an unset choice or for a cell that is
// off the playable board or empty (a first choice can outlive its tile when
// the partner or a shift has moved it away).
std::optional<Cell> TileAt(const Game& g, std::optional<Cell> p) {
  if (!p || p->c < 1 || p->c > g.board.cols || p->r < 1 || p->r > g.board.rows || !g.board.grid[p->c][p->r].present)
    return std::nullopt;
  return p;
}

// A pair of these groups draws the lottery while the level is young.
constexpr int16_t kLotteryGroups[] = {1, 7, 21, 32};
constexpr float kLotteryWindowMs = 25000;
// A pair scores ten points a level, the first level counting as one.
constexpr int kPointsPerLevel = 10;
// A pair gives time back, twice as much in the level's last ten seconds.
constexpr float kLastSecondsMs = 10000;
constexpr float kTimeBackMs = 2000;
constexpr float kTimeBackInLastSecondsMs = 4000;
// A matched pair's path stays on screen this long, events served meanwhile,
// before the tiles go.
constexpr int16_t kPathShownMs = 100;

bool IsLotteryGroup(int16_t group) { return std::ranges::find(kLotteryGroups, group) != std::end(kLotteryGroups); }

void RemoveMatchedPair(Game& g, Cell a, Cell b, Selection choices, float& playerScore, bool lotteryAllowed) {
  const int16_t group = g.board.grid[a.c][a.r].group;
  PlayEffect(g, Effect::Match);
  g.boardView.Draw_Line();
  g.loop.WaitYielding(kPathShownMs);
  if (lotteryAllowed && g.session.elapsedMs <= kLotteryWindowMs && IsLotteryGroup(group)) DrawBonusPrize(g, false, 0);
  g.board.grid[a.c][a.r].present = false;
  g.board.grid[b.c][b.r].present = false;
  ClearSelection(g, choices);
  ClearSelection(g, Selection::Hint);
  ApplyLevelShift(g.board, g.session.level);
  g.session.tilesLeft = static_cast<int16_t>(g.session.tilesLeft - 2);
  playerScore += static_cast<float>((g.session.level + 1) * kPointsPerLevel);
  const bool lastSeconds = g.session.elapsedMs >= g.session.timeLimit * 1000.0f - kLastSecondsMs;
  g.session.elapsedMs -= lastSeconds ? kTimeBackInLastSecondsMs : kTimeBackMs;
  if (g.session.tilesLeft < 1)
    g.session.state = SessionState::LevelCleared;
  else if (!HasAnyMove(g))
    g.session.state = SessionState::NoMovesLeft;
}

// One player's finished pair of choices.
void ResolvePlayer(Game& g, std::optional<Cell> first, std::optional<Cell> second, Selection choices, float& playerScore,
                   bool lotteryAllowed) {
  const std::optional<Cell> a = TileAt(g, first);
  const std::optional<Cell> b = TileAt(g, second);
  const bool distinct = a && b && *a != *b;
  if (distinct && g.board.grid[a->c][a->r].group == g.board.grid[b->c][b->r].group) {
    if (const std::optional<ConnectionPath> path = FindPath(g.board, a->c, a->r, b->c, b->r)) {
      g.connectionPath = *path;
      RemoveMatchedPair(g, *a, *b, choices, playerScore, lotteryAllowed);
    } else {
      PlayEffect(g, Effect::Failure);
    }
  } else {
    ClearSelection(g, choices);
    PlayEffect(g, Effect::ChoiceDropped);
  }
  ClearSelection(g, choices);
  ClearSelection(g, Selection::Hint);
  g.boardView.DrawMjCard();
}

}  // namespace

void ResolvePicks(Game& g) {
  if (g.secondPick) ResolvePlayer(g, g.firstPick, g.secondPick, Selection::Player1, g.score(), true);
  const GameType type = g.session.gameType;
  if ((type == GameType::TwoPlayersLocal || type == GameType::NetworkCoop) && g.secondPick2)
    ResolvePlayer(g, g.firstPick2, g.secondPick2, Selection::Player2, g.score2(), type == GameType::TwoPlayersLocal);
}

}  // namespace parvek
