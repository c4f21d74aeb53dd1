#pragma once
// Order statistics of the link benchmarks' samples.
#include <vector>

namespace parvek {

// The value below which `fraction` of the samples lie (nearest rank); 0 for
// no samples.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace parvek
