// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's board transfer: the game values and every cell of the board
// array, sent at the start of every level and after a reshuffle.
namespace parvek {

struct Game;

// Sends the transfer; it stops at the first message that cannot be sent, so a
// lost link is reported once.
void SendBoard(Game& g);

// Sends both players' scores; the guest takes them as they are.
bool SendScores(Game& g);

}  // namespace parvek
