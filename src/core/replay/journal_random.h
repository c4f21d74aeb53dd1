// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random numbers of a recorded game. A shuffle alone draws thousands of
// numbers, far too many to journal one by one; instead the recorder draws a
// seed from the real source at each reseed, journals it, and hands the core
// numbers from this generator, which playback seeds the same way. The
// generator and the way a number is made from it are part of the replay
// format: changing either needs a new format version.
#include <cstdint>
#include <random>

namespace parvek {

class JournalRandom {
 public:
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // 24 random bits: every value is exact in single precision and below 1.
  float Next() { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

 private:
  std::mt19937 engine_;
};

}  // namespace parvek
