// SPDX-License-Identifier: GPL-3.0-or-later
#include "allocation_counter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// One count shared by every thread that allocates; relaxed ordering is enough because only the
// total is read, never used to order other memory.
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // A zero-byte request still asks malloc for one byte, so each successful new returns its own
  // non-null pointer.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Both forms of delete hand the block back to std::free, matching the malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace parvek {
namespace {

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

long AllocationsSoFar() { return g_allocations.load(std::memory_order_relaxed); }

void WithSpread(benchmark::internal::Benchmark* b) {
  // Adds the minimum and maximum over repetitions to the statistics the library already reports.
  b->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);
}

}  // namespace parvek
