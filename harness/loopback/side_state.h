// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copy of what a test checks on one side, taken in the side's own thread.
#include <ostream>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/session/game_session.h"

namespace parvek {

class Endpoint;

struct SideState {
  BoardGrid grid;
  GameSession session;
  std::optional<CellPair> hint;
  float score = 0;
  float score2 = 0;
  bool gameRunning = false;
  bool linkOpen = false;
  // A level in play, nothing under way, and a board the player can press.
  bool readyForPress = false;
  std::vector<std::string> boxes;
};

SideState StateOf(Endpoint& side);

// The whole board array cell for cell, and the tiles counted as left.
bool SameBoard(const SideState& a, const SideState& b);
// Both sides ready for the next press on the same board.
bool Settled(const SideState& host, const SideState& guest);
// The same lives and hints, and the same scores: each side's own is the
// other's partner score.
bool Agree(const SideState& host, const SideState& guest);
// How many boxes showed `text`.
int BoxesWith(const SideState& side, const std::string& text);

// A one-line summary for failure messages.
std::ostream& operator<<(std::ostream& out, const SideState& side);

}  // namespace parvek
