#pragma once
// The commands a player uses during a level.
namespace parvek {

struct Game;

void HintCommand(Game& g);
void ReshuffleCommand(Game& g);
void PauseCommand(Game& g);

}  // namespace parvek
