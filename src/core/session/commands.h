// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands a player uses during a level.
namespace parvek {

struct Game;

void HintCommand(Game& g);
void ReshuffleCommand(Game& g);
void PauseCommand(Game& g);
// Ends a pause without redrawing: the clock runs and the command offers to
// pause again.
void ClearPause(Game& g);

}  // namespace parvek
