// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_random.h"

#include <chrono>

namespace parvek {

float ProgramRandom::NextRandom() {
  // 24 random bits: every value is exact in single precision and below 1.
  return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

void ProgramRandom::Reseed() {
  engine_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace parvek
