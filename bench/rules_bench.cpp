// Benchmarks of the rules that run on every move: the path rule, the move
// scan, the deal and the shift patterns. Heap allocations per iteration are
// reported as the counter "allocs".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench_world.h"
#include "core/board/rules.h"
#include "core/game.h"
#include "harness/board_script.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace parvek {
namespace {

// Counts the heap allocations made while the benchmark's loop ran.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(g_allocations.load()) {}
  ~AllocationCounter() {
    const auto iterations = static_cast<double>(state_.iterations());
    state_.counters["allocs"] = iterations ? (g_allocations.load() - start_) / iterations : 0;
  }

 private:
  benchmark::State& state_;
  long start_;
};

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Every benchmark reports the spread of its repetitions beside the median.
void WithSpread(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);
}

void Hard(Game& g) {
  g.session.difficulty = Difficulty::Hard;
  g.board.cols = 16;
  g.board.rows = 9;
}

// Two tiles at opposite corners of an open hard board, the second boxed in on
// all four sides: every candidate runs its full length before it is blocked.
void BM_FindPathNoPathOpenBoard(benchmark::State& state) {
  BenchWorld world(1);
  Game g(world);
  Hard(g);
  LoadGridText(g, R"(
.. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. 05 .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. 01 .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. 02 05 03 .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. 04 .. .. ..
.. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..
)");
  AllocationCounter count(state);
  for (auto _ : state) benchmark::DoNotOptimize(FindPath(g.board, 2, 2, 14, 8));
}
BENCHMARK(BM_FindPathNoPathOpenBoard)->Apply(WithSpread);

void BM_HasAnyMoveFullHardBoard(benchmark::State& state) {
  BenchWorld world(2);
  Game g(world);
  g.session.difficulty = Difficulty::Hard;
  DealLevel(g);
  AllocationCounter count(state);
  for (auto _ : state) benchmark::DoNotOptimize(HasAnyMove(g));
}
BENCHMARK(BM_HasAnyMoveFullHardBoard)->Apply(WithSpread);

// Plays random joinable pairs off freshly dealt hard boards until no move is
// left, and keeps the deadlocked board whose scan is slowest.
BoardGrid SlowestDeadlockedHardBoard() {
  BenchWorld world(3);
  Game g(world);
  g.session.difficulty = Difficulty::Hard;
  BoardGrid slowest{};
  double slowestSeconds = -1;
  for (int game = 0; game < 300; ++game) {
    DealLevel(g);
    for (;;) {
      std::vector<CellPair> pairs;
      for (int n = 0; n < 18 * 11; ++n) {
        const int c1 = n % 18, r1 = n / 18;
        if (!g.board.grid[c1][r1].present) continue;
        for (int m = n + 1; m < 18 * 11; ++m) {
          const int c2 = m % 18, r2 = m / 18;
          if (g.board.grid[c2][r2].present && g.board.grid[c2][r2].group == g.board.grid[c1][r1].group &&
              FindPath(g.board, c1, r1, c2, r2))
            pairs.push_back({c1, r1, c2, r2});
        }
      }
      if (pairs.empty()) break;
      const CellPair p = pairs[static_cast<size_t>(world.NextRandom() * pairs.size()) % pairs.size()];
      g.board.grid[p.c1][p.r1].present = false;
      g.board.grid[p.c2][p.r2].present = false;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(HasAnyMove(g));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > slowestSeconds) {
      slowestSeconds = seconds;
      slowest = g.board.grid;
    }
  }
  return slowest;
}

void BM_HasAnyMoveDeadlockedHardBoard(benchmark::State& state) {
  static const BoardGrid board = SlowestDeadlockedHardBoard();
  BenchWorld world(4);
  Game g(world);
  Hard(g);
  g.board.grid = board;
  int tiles = 0;
  for (const auto& column : board)
    for (const BoardCell& cell : column) tiles += cell.present;
  state.counters["tiles"] = tiles;
  AllocationCounter count(state);
  for (auto _ : state) benchmark::DoNotOptimize(HasAnyMove(g));
}
BENCHMARK(BM_HasAnyMoveDeadlockedHardBoard)->Apply(WithSpread);

void BM_DealLevelHard(benchmark::State& state) {
  BenchWorld world(5);
  Game g(world);
  g.session.difficulty = Difficulty::Hard;
  for (auto _ : state) DealLevel(g);
}
BENCHMARK(BM_DealLevelHard)->Apply(WithSpread)->Unit(benchmark::kMicrosecond);

// One removed pair on a dealt hard board, then the level 10 shift (the
// board is restored each iteration; the copy is part of the figure).
void BM_ApplyLevelShiftLevel10(benchmark::State& state) {
  BenchWorld world(6);
  Game g(world);
  g.session.difficulty = Difficulty::Hard;
  DealLevel(g);
  g.board.grid[5][3].present = false;
  g.board.grid[12][7].present = false;
  const BoardGrid start = g.board.grid;
  AllocationCounter count(state);
  for (auto _ : state) {
    g.board.grid = start;
    ApplyLevelShift(g.board, 10);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ApplyLevelShiftLevel10)->Apply(WithSpread);

}  // namespace
}  // namespace parvek

BENCHMARK_MAIN();
