// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's only source of random numbers.
namespace parvek {

class Randomness {
 public:
  virtual ~Randomness() = default;
  // A uniform value in [0, 1).
  virtual float NextRandom() = 0;
  // Seeds the generator from the clock.
  virtual void Reseed() = 0;
};

}  // namespace parvek
