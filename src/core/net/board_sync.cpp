// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/board_sync.h"


#include "core/game.h"
#include "core/net/referee.h"
#include "core/net/send.h"

namespace parvek {

void SendBoard(Game& g) {
  ForgetTakenPairs(g);
  const GameSession& s = g.session;
  // The order is figures, scores, start marker, each cell, end marker. The first send that fails
  // ends the transfer.
  if (!sendCnData(g, LevelFiguresMessage{static_cast<int16_t>(s.difficulty), s.level, s.livesLeft, s.hintsLeft, s.elapsedMs}))
    return;
  if (!SendScores(g)) return;
  if (!sendCnData(g, BoardStartMessage{})) return;
  // Every cell of the whole array is sent, ring included, column by column: kGridColumns ×
  // kGridRows cell messages.
  for (int x = 0; x < kGridColumns; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      const BoardCell& cell = g.board.grid[x][y];
      if (!sendCnData(g, BoardCellMessage{static_cast<int16_t>(x), static_cast<int16_t>(y), cell.present, cell.face,
                                          cell.group}))
        return;
    }
  }
  sendCnData(g, BoardEndMessage{});
}

bool SendScores(Game& g) {
  // The sender's score goes first; the receiver stores it as its partner's score.
  return sendCnData(g, ScoresMessage{g.score(), g.score2()});
}

}  // namespace parvek
