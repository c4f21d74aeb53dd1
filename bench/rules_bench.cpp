// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the rules that run on every move: the path rule, the move
// scan, the deal and the shift patterns, with their heap allocations per
// iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "allocation_counter.h"
#include "bench_world.h"
#include "core/board/rules.h"
#include "core/game.h"
#include "harness/board_script.h"

namespace parvek {
namespace {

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
