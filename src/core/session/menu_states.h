// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu states outside a game and the difficulty items unlocked by
// `advance`.
namespace parvek {

struct Game;

// The idle state the main window's load leaves: game menus enabled, in-play
// commands disabled, difficulties by `advance`, test items by `testMode`.
void SetIdleMenus(Game& g);
// Enables Normal from advance 1 and Hard from advance 2 in all three game
// menus; an advance outside 0 to 3 is taken as 0.
void EnableDifficultiesByAdvance(Game& g);
// The game menus off and the in-play commands on, as during a game.
void SetInGameMenus(Game& g);
// The game menus on and the in-play commands off, as after a game.
void SetEndOfGameMenus(Game& g);
// The hint item shows the hints left and is enabled while there are any
// and the game is not paused.
void ShowHintsLeft(Game& g);
// Hint and reshuffle follow the pause: off while paused, back on (the hint
// while there are hints) when a running game resumes.
void SetPausedMenus(Game& g);

}  // namespace parvek
