// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's random numbers: a Mersenne Twister seeded from the clock.
#include <random>

#include "core/roles/randomness.h"

namespace parvek {

class ProgramRandom : public Randomness {
 public:
  float NextRandom() override;
  void Reseed() override;

 private:
  std::mt19937 engine_;
};

}  // namespace parvek
