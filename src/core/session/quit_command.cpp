/*
 * Gives up the running game: marks it over for the driver's loop, sends BreakConn to a network
 * partner and blanks the strip.
 */
#include "session/quit_command.h"

#include "game.h"
#include "net/send.h"

namespace parvek {

void QuitCommand(Game& g) {
  g.session.gameOver = kTrue;
  if (g.session.gameType == kNetworkCoop) {
    sendCnData(g, "BreakConn", "1", "", "", "");
    g.session.gameType = kSinglePlayer;
  }
  g.port.ClearBar();
}

}  // namespace parvek
