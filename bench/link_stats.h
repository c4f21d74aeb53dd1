// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link benchmarks' clock and the order statistics of their samples.
#include <chrono>
#include <vector>

namespace parvek {

using BenchClock = std::chrono::steady_clock;

inline double Milliseconds(BenchClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The value below which `fraction` of the samples lie (nearest rank); 0 for
// no samples.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace parvek
