// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_transfer_bench.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/game.h"
#include "core/net/board_sync.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "link_stats.h"

namespace parvek {
bool RunBoardTransferBench(int transfers) {
  // The guest marks the moment its board is complete: "FinishDataSet" sets
  // peerReady and redraws.
  std::atomic<bool> armed = false;
  // The time is kept as a tick count so it fits in an atomic: the guest's thread writes it and
  // this thread reads it.
  std::atomic<BenchClock::rep> completed = 0;
  Endpoint host, guest;
  if (!StartCoopGame(host, guest)) return false;
  guest.Call([&](Game& g, LoopbackWorld& world) {
    world.onDrawMjCard = [&g, &armed, &completed] {
      // exchange(false) lets only the first redraw with a complete board record a time, and
      // clearing armed is what the wait below watches for.
      if (g.session.peerReady && armed.exchange(false)) completed = BenchClock::now().time_since_epoch().count();
    };
  });

  std::vector<double> samples;
  for (int i = 0; i < transfers; ++i) {
    guest.Call([&armed](Game& g, LoopbackWorld&) {
      // peerReady is reset and armed is set in the same guest call, so a redraw only counts once
      // this transfer's board is complete.
      g.session.peerReady = false;
      armed = true;
    });
    // The start is read on the host's thread right before SendBoard, so the time spent queueing
    // this call is left out.
    const BenchClock::time_point start = host.Call([](Game& g, LoopbackWorld&) {
      const BenchClock::time_point firstSend = BenchClock::now();
      SendBoard(g);
      return firstSend;
    });
    if (!WaitUntil([&] { return !armed; })) return false;
    // Rebuilds a time point from the stored ticks and takes the host's start from it.
    samples.push_back(Milliseconds(BenchClock::time_point(BenchClock::duration(completed.load())) - start));
  }
  std::printf("board transfer, host's first send to the guest's complete board (%d runs):\n", transfers);
  std::printf("  median %.1f ms (target: at most 50 ms), min %.1f ms, max %.1f ms\n", Percentile(samples, 0.5),
              Percentile(samples, 0), Percentile(samples, 1));
  return true;
}

}  // namespace parvek
