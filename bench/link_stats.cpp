// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_stats.h"

#include <algorithm>
#include <cmath>

namespace parvek {

double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  // Nearest rank is ceil(fraction * n) clamped to 1..n: with 50 samples, 0.99 gives rank 50 (index
  // 49), and 0 gives rank 1, the minimum.
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  const size_t index = std::clamp<size_t>(rank, 1, samples.size()) - 1;
  // Partial sort of the copy taken by value, so the caller's samples keep their order.
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
  return samples[index];
}

}  // namespace parvek
