// SPDX-License-Identifier: GPL-3.0-or-later
// What recording a game costs and what verifying one costs. Recording runs
// beside every game: the driver loop's pass (a wait, a clock reading, a
// yield) ten times a second, the music timer's poll, and each press. The
// verifier plays a whole recorded game again.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "core/game.h"
#include "core/replay/recorder.h"
#include "core/replay/verify.h"
#include "core/roles/null_roles.h"
#include "support/replay_worlds.h"

namespace parvek {
namespace {

// A clock that moves about 100 ms a reading, as the driver loop sees it.
class RunningClock : public NullRoles {
 public:
  uint32_t TickCount() override { return tick_ += 100 + (tick_ >> 3 & 15); }

 private:
  uint32_t tick_ = 0;
};

// The passes a game of about 23 minutes makes.
constexpr int kGamePasses = 14'000;

// Starts the journal again, outside the timing, once a game's worth of
// iterations has run.
template <class StartAgain>
void EveryGame(benchmark::State& state, int& iterations, StartAgain startAgain) {
  if (++iterations < kGamePasses) return;
  state.PauseTiming();
  startAgain();
  iterations = 0;
  state.ResumeTiming();
}

// One pass of the driver loop as the recorder sees it: the 100 ms wait with
// the music timer's poll inside, the clock reading, the yield.
void BM_RecordDriverPass(benchmark::State& state) {
  RunningClock world;
  JournalRecorder recorder(EveryRoleOf(world));
  Game g(recorder.RecordingRoles());
  const Roles roles = recorder.RecordingRoles();
  int passes = 0;
  AllocationCounter count(state);
  for (auto _ : state) {
    roles.loop.WaitYielding(100);
    roles.music.MusicStatus();
    benchmark::DoNotOptimize(roles.clock.TickCount());
    roles.loop.YieldOnce();
    EveryGame(state, passes, [&] { recorder.Begin(g); });
  }
}
BENCHMARK(BM_RecordDriverPass)->Apply(WithSpread);

// A clock reading alone.
void BM_RecordClockReading(benchmark::State& state) {
  RunningClock world;
  JournalRecorder recorder(EveryRoleOf(world));
  Game g(recorder.RecordingRoles());
  Clock& clock = recorder.RecordingRoles().clock;
  int readings = 0;
  AllocationCounter count(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(clock.TickCount());
    EveryGame(state, readings, [&] { recorder.Begin(g); });
  }
}
BENCHMARK(BM_RecordClockReading)->Apply(WithSpread);

// A press journalled, without the core's handling of it.
void BM_JournalPress(benchmark::State& state) {
  JournalWriter journal;
  const Input press{.kind = InputKind::PointerDown, .button = PointerButton::Primary, .x = 312, .y = 148};
  int presses = 0;
  AllocationCounter count(state);
  for (auto _ : state) {
    journal.Deliver(press);
    EveryGame(state, presses, [&] { journal.Clear(); });
  }
}
BENCHMARK(BM_JournalPress)->Apply(WithSpread);

// A whole eleven-level game of 23 minutes verified: CPU time per game.
void BM_VerifyFullGame(benchmark::State& state) {
  const Replay& replay = AFullGame();
  for (auto _ : state) {
    const Verification verification = VerifyReplay(replay);
    if (verification.verdict != Verdict::Agrees) state.SkipWithError("the recorded game does not verify");
  }
  state.counters["journal_bytes"] = static_cast<double>(replay.journal.size());
  state.counters["file_bytes"] = static_cast<double>(EncodeReplay(replay).size());
}
BENCHMARK(BM_VerifyFullGame)->Apply(WithSpread)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace parvek

BENCHMARK_MAIN();
