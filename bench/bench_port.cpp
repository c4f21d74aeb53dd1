/*
 * Draws uniform floats in [0, 1) from a seeded Mersenne Twister.
 */
#include "bench_port.h"

namespace parvek {

float BenchPort::NextRandom() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

}  // namespace parvek
