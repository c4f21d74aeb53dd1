// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_drop_bench.h"

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/game.h"
#include "link_stats.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "harness/loopback/net_namespaces.h"
#include "harness/loopback/side_state.h"

namespace parvek {
namespace {

// Each run gets a port of its own, 18560 + run, so no two runs share one.
constexpr quint16 kFirstPort = 18560;
constexpr auto kGiveUp = std::chrono::seconds(60);

void PrintSamples(const char* side, const std::vector<double>& seconds) {
  std::printf("  %s: median %.2f s (target: at most 10 s), min %.2f s, max %.2f s\n", side,
              Percentile(seconds, 0.5), Percentile(seconds, 0), Percentile(seconds, 1));
}

}  // namespace

bool RunLinkDropBench(int runs) {
  const auto ns = NamespacesFromEnvironment();
  if (!ns) {
    // Not being able to measure is not a failure, so the other benchmarks still decide the exit
    // status.
    std::printf("drop to fall-back message: not measured, run under tests/net/with_namespaces.sh (as root)\n");
    return true;
  }
  std::vector<double> hostSeconds, guestSeconds;
  for (int run = 0; run < runs; ++run) {
    // Removes the previous run's drop rule before the new endpoints connect.
    if (!ClearRules(ns->host)) return false;
    Endpoint host(ns->host), guest(ns->guest);
    const quint16 port = static_cast<quint16>(kFirstPort + run);
    host.Call([port](Game&, LoopbackWorld& p) { p.listenPort = port; });
    guest.Call([&ns](Game&, LoopbackWorld& p) { p.hostAddress = ns->hostAddress; });
    if (!StartCoopGame(host, guest)) return false;
    std::atomic<BenchClock::rep> droppedAt = 0;
    host.Call([&](Game&, LoopbackWorld& p) {
      // When the host sends "MouseDown", every packet between the namespaces starts being dropped
      // and the moment is recorded.
      p.cut = LoopbackWorld::Cut{"MouseDown", true, [&] {
                                  DropEverything(ns->host);
                                  droppedAt = BenchClock::now().time_since_epoch().count();
                                }};
    });
    if (!PressPairOn(host)) return false;
    // droppedAt was written during PressPairOn, so it is read only after that returns.
    const BenchClock::time_point dropTime{BenchClock::duration(droppedAt.load())};
    std::optional<double> hostNoticed, guestNoticed;
    // A side's time is taken the first time it shows a box, the fall-back message, and is never
    // overwritten.
    const auto watch = [dropTime](Endpoint& side, std::optional<double>& noticed) {
      if (!noticed && !StateOf(side).boxes.empty())
        noticed = std::chrono::duration<double>(BenchClock::now() - dropTime).count();
    };
    // Both sides are polled until each has noticed, giving up after 60 seconds.
    if (!WaitUntil(
            [&] {
              watch(host, hostNoticed);
              watch(guest, guestNoticed);
              return hostNoticed && guestNoticed;
            },
            kGiveUp))
      return false;
    hostSeconds.push_back(*hostNoticed);
    guestSeconds.push_back(*guestNoticed);
  }
  // Leaves the link open after the last run; the result is not checked.
  ClearRules(ns->host);
  std::printf("drop to fall-back message, partner vanished in play (%d runs):\n", runs);
  PrintSamples("host, its press unacknowledged", hostSeconds);
  PrintSamples("guest, nothing to send", guestSeconds);
  return true;
}

}  // namespace parvek
