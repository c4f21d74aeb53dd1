// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursor_stream_bench.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "core/game.h"
#include "core/input/input_state.h"
#include "core/input/pointer_input.h"
#include "harness/loopback/coop_steps.h"
#include "harness/loopback/endpoint.h"
#include "harness/loopback/loopback_world.h"
#include "link_stats.h"

namespace parvek {
namespace {

// Move i goes to a point of its own, so the guest's cursor tells which move
// it shows.
constexpr int kRowLength = 500;
// Move i goes to x = 100 + i % 500 and y = i / 500, so i = 1234 goes to (334, 2).
constexpr int kLeftOffset = 100;
float MoveX(int i) { return static_cast<float>(kLeftOffset + i % kRowLength); }
float MoveY(int i) { return static_cast<float>(i / kRowLength); }
// Inverts MoveX and MoveY from the guest's cursor, whose top is shifted by kBoardSurfaceTop: left
// 334 and top kBoardSurfaceTop + 2 give 2 * 500 + 234 = 1234.
int MoveIndex(const LoopbackWorld::CursorMove& m) {
  return (m.top - kBoardSurfaceTop) * kRowLength + (m.left - kLeftOffset);
}

// Taken every tenth of a second.
struct Sample {
  int sent;        // moves the host has sent
  int shown;       // moves the guest has shown (the last one's index + 1)
  size_t pending;  // received bytes the guest has not handled yet
  double callMs;   // how long a call queued to the guest took
};

// Slots are sized before sending starts, and only the host's thread fills them; sent is atomic so
// this thread can read how far it got.
struct Stream {
  std::vector<BenchClock::time_point> sentAt;
  std::vector<size_t> bytesThrough;  // bytes sent up to and including move i
  std::atomic<int> sent = 0;
};

void PrintDelays(const Stream& stream, const std::vector<LoopbackWorld::CursorMove>& moves) {
  std::vector<double> delays;
  for (const LoopbackWorld::CursorMove& m : moves) {
    const int i = MoveIndex(m);
    // Positions that map outside the moves sent are skipped instead of indexing past sentAt.
    if (i >= 0 && i < static_cast<int>(stream.sentAt.size())) delays.push_back(Milliseconds(m.at - stream.sentAt[i]));
  }
  std::printf(
      "  send to cursor move (target: within 100 ms): median %.2f ms, p99 %.2f ms, max %.2f ms, %zu of %zu moves "
      "shown (the rest waited behind a later one)\n",
      Percentile(delays, 0.5), Percentile(delays, 0.99), Percentile(delays, 1), delays.size(), stream.sentAt.size());
}

void PrintBacklog(const Stream& stream, const std::vector<Sample>& samples) {
  std::vector<double> calls;
  size_t worstBytes = 0;
  int worstMoves = 0;
  for (const Sample& s : samples) {
    calls.push_back(s.callMs);
    // bytesThrough is cumulative, so entry n - 1 holds the bytes of the first n moves; zero moves
    // mean zero bytes.
    const size_t sentBytes = s.sent > 0 ? stream.bytesThrough[s.sent - 1] : 0;
    const size_t shownBytes = s.shown > 0 ? stream.bytesThrough[s.shown - 1] : 0;
    // Clamped at zero: sent is read before the guest is asked, so shown can exceed it, and the
    // unsigned subtraction would wrap.
    worstBytes = std::max(worstBytes, sentBytes - std::min(sentBytes, shownBytes));
    worstMoves = std::max(worstMoves, s.sent - s.shown);
  }
  std::printf("  backlog (sent, not yet shown): at most %d moves, %zu bytes\n", worstMoves, worstBytes);
  std::printf("  a call queued to the guest: median %.2f ms, max %.2f ms\n", Percentile(calls, 0.5),
              Percentile(calls, 1));
  std::printf("  at the end of each second, moves behind / bytes received but unhandled:\n   ");
  // One sample per tenth of a second, so indexes 9, 19, 29 and so on close each second.
  for (size_t k = 9; k < samples.size(); k += 10)
    std::printf(" %d/%zu", samples[k].sent - samples[k].shown, samples[k].pending);
  std::printf("\n");
}

}  // namespace

bool RunCursorStreamBench(int perSecond, int seconds) {
  const int total = perSecond * seconds;
  Stream stream;
  stream.sentAt.resize(total);
  stream.bytesThrough.resize(total);
  Endpoint host, guest;
  if (!StartCoopGame(host, guest)) return false;

  std::vector<Sample> samples;
  const BenchClock::time_point start = BenchClock::now();
  // With 1000 moves a second this is 1 ms between sends.
  const auto interval = std::chrono::duration_cast<BenchClock::duration>(std::chrono::seconds(1)) / perSecond;
  for (int i = 0; i < total; ++i) {
    // Sleeping to an absolute time from the start keeps late wake-ups from piling up into drift.
    std::this_thread::sleep_until(start + i * interval);
    host.Post([i, &stream](Game& g, LoopbackWorld& world) {
      stream.sentAt[i] = BenchClock::now();
      PointerMove(g, {.primary = true}, MoveX(i), MoveY(i), 0);
      // world.sent.back() is the message PointerMove just sent; its size is added to the running
      // total.
      stream.bytesThrough[i] = (i > 0 ? stream.bytesThrough[i - 1] : 0) + world.sent.back().size();
      // Stored only after both of move i's slots are filled.
      stream.sent = i + 1;
    });
    // Samples every perSecond / 10 moves, every 100 ms: with 1000 a second at i = 99, 199 and so
    // on. perSecond must be at least 10, or the divisor is zero.
    if (i % (perSecond / 10) == perSecond / 10 - 1) {
      const BenchClock::time_point asked = BenchClock::now();
      const int sent = stream.sent;
      // The guest's thread only reports shown and its pending bytes; sent and callMs are filled in
      // here.
      Sample s = guest.Call([](Game& g, LoopbackWorld& world) {
        const int shown = world.cursorMoves.empty() ? 0 : MoveIndex(world.cursorMoves.back()) + 1;
        return Sample{0, shown, g.net.pending.size(), 0};
      });
      s.sent = sent;
      s.callMs = Milliseconds(BenchClock::now() - asked);
      samples.push_back(s);
    }
  }
  // Moves that wait behind a later one are never shown: the last one must be.
  const auto lastShown = [&] {
    // The guest is asked only once the host has run every posted move.
    return stream.sent == total && guest.Call([total](Game&, LoopbackWorld& world) {
             return !world.cursorMoves.empty() && MoveIndex(world.cursorMoves.back()) == total - 1;
           });
  };
  if (!WaitUntil(lastShown)) return false;

  std::printf("cursor stream, %d moves a second for %d s to the guest:\n", perSecond, seconds);
  // The guest's cursor moves are copied out on its own thread.
  PrintDelays(stream, guest.Call([](Game&, LoopbackWorld& world) { return world.cursorMoves; }));
  PrintBacklog(stream, samples);
  return true;
}

}  // namespace parvek
