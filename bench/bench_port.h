#pragma once
// A port for benchmarks: a seeded generator and nothing else.
#include <random>

#include "script_port.h"

namespace parvek {

class BenchPort : public ScriptPort {
 public:
  explicit BenchPort(unsigned seed) : engine_(seed) {}
  float NextRandom() override;

 private:
  std::mt19937 engine_;
};

}  // namespace parvek
