// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two switches store their new value at once, as every setting is.
#include "core/app/settings.h"
#include "core/game.h"

namespace parvek {

// Turns a switch over and writes it under `key`; a failed write leaves only
// the value in memory changed. The menu shows the new value.
inline void FlipSwitch(Game& g, bool Settings::*field, const char* key) {
  bool& on = g.settings.*field;
  on = !on;
  StoreSwitch(g, key, on);
  ShowSwitches(g);
}

}  // namespace parvek
