#pragma once
// The roles for benchmarks: a seeded generator and nothing else.
#include <random>

#include "roles/null_roles.h"

namespace parvek {

class BenchPort : public NullRoles {
 public:
  explicit BenchPort(unsigned seed) : engine_(seed) {}
  float NextRandom() override;

 private:
  std::mt19937 engine_;
};

}  // namespace parvek
