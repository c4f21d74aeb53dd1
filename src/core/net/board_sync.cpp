#include "core/net/board_sync.h"

#include <string>

#include "core/game.h"
#include "core/net/referee.h"
#include "core/net/send.h"
#include "core/net/wire.h"
#include "core/support/number_text.h"

namespace parvek {

void SendBoard(Game& g) {
  ForgetTakenPairs(g);
  const GameSession& s = g.session;
  if (!sendCnData2(g, "sendDiff", std::to_string(s.difficultyIndex), std::to_string(s.level),
                   std::to_string(s.livesLeft), std::to_string(s.hintsLeft), FloatText(s.elapsedMs)))
    return;
  if (!SendScores(g)) return;
  if (!sendCnData(g, "StartDataSet", "1", std::to_string(kGridColumns - 1), std::to_string(kGridRows - 1), "0"))
    return;
  for (int x = 0; x < kGridColumns; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      const BoardCell& cell = g.board.grid[x][y];
      if (!sendCnData1(g, "DataSetMj", "1", static_cast<int16_t>(x), static_cast<int16_t>(y), WireFlag(cell.present),
                       cell.face, cell.group))
        return;
    }
  }
  sendCnData(g, "FinishDataSet", "1", "0", "0", "0");
}

bool SendScores(Game& g) {
  return sendCnData2(g, "sendScore", FloatText(g.score()), FloatText(g.score2()), "", "", "");
}

}  // namespace parvek
