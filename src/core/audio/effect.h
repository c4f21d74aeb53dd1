// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects, by the generator's name for each design. The value is
// the id the effect is carried under: the generator writes it, the sound
// output looks the file up by it, and the core plays it by name.
#include <cstdint>

namespace parvek {

enum class Effect : int16_t {
  ChoiceDropped = 201,  // a choice let go, or two tiles that do not pair
  FirstChoice = 202,    // a tile chosen
  Match = 203,          // a pair removed
  Failure = 204,        // a pair with no path between its tiles
  Sweep = 205,          // carried but never played
  LowStroke = 206,      // carried but never played
  SmallPrize = 207,     // the lottery's small prizes and its time penalty
  Loss = 208,           // the lottery takes a hint or a life
  GoodPrize = 209,
  BigPrize = 210,
  GrandFanfare = 300,   // a difficulty completed
  Fanfare = 301,        // a level cleared
  Hint = 400,
  GameOver = 401,
  NoMoves = 402,        // no move left: the board is reshuffled
  Doorbell = 500,       // pause, resume, a partner joined
  LinkLost = 501,
  Pop = 502,            // carried but never played
};

}  // namespace parvek
