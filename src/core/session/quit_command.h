#pragma once
// The command that gives up the running game.
namespace parvek {

struct Game;

// Ends the game at the driver's next check; a network partner is told and
// this machine's game type drops to single play. The status strip is blanked.
void QuitCommand(Game& g);

}  // namespace parvek
