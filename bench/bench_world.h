// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The roles for benchmarks: a seeded generator and nothing else.
#include <random>

#include "core/roles/null_roles.h"

namespace parvek {

class BenchWorld : public NullRoles {
 public:
  explicit BenchWorld(unsigned seed) : engine_(seed) {}
  float NextRandom() override;

 private:
  std::mt19937 engine_;
};

}  // namespace parvek
