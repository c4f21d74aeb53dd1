// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game starts from beside its inputs: the parts of the program's state
// that outlive a game and steer the next one (the unlocked difficulties, the
// switches, a pause left from the last game, where player 2's cursor stands,
// the tile frame style the next level steps from). Playback puts them into a
// fresh Game before the first input.
#include <cstdint>

namespace parvek {

struct Game;

struct StartingState {
  int16_t advance = 0;
  bool music = false;
  bool sound = false;
  bool testMode = false;
  bool paused = false;
  bool soundDevice = false;
  bool musicAvailable = false;
  bool musicTimerEnabled = false;
  int16_t cursorLeft = 0;
  int16_t cursorTop = 0;
  int16_t tileFrameStyle = 0;

  bool operator==(const StartingState&) const = default;
};

StartingState StartOf(const Game& g);

// Leaves `g` as a load with `start` would, its menus included.
void ApplyStart(Game& g, const StartingState& start);

}  // namespace parvek
