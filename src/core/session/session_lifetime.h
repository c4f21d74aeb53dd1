// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's load and close do to the session.
namespace parvek {

struct Game;

// After the main window's load: the title screen, no score offered yet, no
// pause, player 1's frame style 0 and the idle menus.
void LoadSession(Game& g);
// The program ends: a running game is over at its next yield.
void EndSession(Game& g);
// The main window closes: ends the session, gives a running game 100 ms to
// see it, then stops the music and removes its file.
void CloseSession(Game& g);

}  // namespace parvek
