#pragma once
// The two switches store their new value at once, as every setting is.
#include <cstdint>
#include <string>

#include "core/app/settings.h"
#include "core/game.h"

namespace parvek {

// Turns a 1/0 setting over and writes it under `key`; a failed write leaves
// only the value in memory changed.
inline void FlipSetting(Game& g, int16_t Settings::*field, const char* key) {
  int16_t& value = g.settings.*field;
  value = value == 0 ? 1 : 0;
  StoreSetting(g, key, std::to_string(value));
}

}  // namespace parvek
