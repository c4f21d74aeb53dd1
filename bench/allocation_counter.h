// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Heap allocations counted while a benchmark's loop runs, reported per
// iteration as the counter "allocs" (the program's operator new counts them),
// and the spread every benchmark reports beside its median.
#include <benchmark/benchmark.h>

namespace parvek {

long AllocationsSoFar();

class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(AllocationsSoFar()) {}
  ~AllocationCounter() {
    const auto iterations = static_cast<double>(state_.iterations());
    state_.counters["allocs"] = iterations ? (AllocationsSoFar() - start_) / iterations : 0;
  }
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

 private:
  benchmark::State& state_;
  long start_;
};

// Every benchmark reports the spread of its repetitions beside the median.
void WithSpread(benchmark::internal::Benchmark* b);

}  // namespace parvek
