// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_world.h"

namespace parvek {

float BenchWorld::NextRandom() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

}  // namespace parvek
