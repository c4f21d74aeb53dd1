// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes each side of a co-op game puts on the wire, pinned: a partner
// that speaks the protocol as it was must still play. Both sides run in
// virtual time with scripted players; the host's recorded boards feed the
// guest. On a difference the whole stream is written beside the test binary
// (coop_game.wire.actual) to compare with the stored one.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/input/pointer_input.h"
#include "core/net/link_commands.h"
#include "core/net/receive.h"
#include "core/net/wire.h"
#include "core/session/commands.h"
#include "core/session/run_game.h"
#include "harness/cell_centre.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"
#include "core/support/number_text.h"

namespace parvek {
namespace {

constexpr int kBoardMessages = 238;  // sendDiff, sendScore, StartDataSet, the cells, FinishDataSet

struct Side {
  Side() : g(world) {
    g.settingsFile = {"TesmoV3.0", (temp.path() / "TesmoV3.0.tmp").string()};
    world.linkOpen = true;
  }
  TempDir temp;
  TestWorld world;
  Game g;
};

// The first joinable pair as two presses, in board pixels.
std::vector<std::pair<float, float>> PressesForAPair(Game& g) {
  ClearSelection(g, Selection::Hint);
  const auto pair = FindHintPair(g);
  if (!pair) return {};
  return {{CellCentreX(g, pair->c1), CellCentreY(g, pair->r1)}, {CellCentreX(g, pair->c2), CellCentreY(g, pair->r2)}};
}

std::string PartnerPress(float x, float y) { return "MouseDown,1,1," + FloatText(x) + "," + FloatText(y) + "*&^"; }

// The host plays with a scripted guest: pairs taken in turn, the guest's
// hint and reshuffle requests, pointer moves, a hint of its own, and after
// two cleared levels it gives up.
std::vector<std::string> PlayHostSide() {
  Side host;
  Game& g = host.g;
  g.player1.name = "阿明,*&^";
  SetDifficulty(g, Difficulty::Easy);
  HostAccepted(g);
  host.world.At(10, [&] { OnDataArrival(g, "Connection,0," + WireName("小華") + ",,*&^"); });
  for (int step = 1; step < 400; ++step) {
    host.world.At(static_cast<uint32_t>(step * 300), [&g, step] {
      if (!g.gameRunning || g.session.gameOver || g.session.state != SessionState::Playing) return;
      if (g.session.level >= 2) return QuitGameCommand(g);
      if (step % 23 == 0) return OnDataArrival(g, "Tip,1,0,0,0,0*&^");
      if (step % 29 == 0) return OnDataArrival(g, "Reflesh,1,,,*&^");
      if (step % 31 == 0) return HintCommand(g);
      if (step % 7 == 0) return PointerMove(g, {}, 100.5f, 42, false);
      const auto presses = PressesForAPair(g);
      if (presses.empty()) return;
      if (step % 2 == 0) {
        for (const auto& [x, y] : presses) PointerDown(g, PointerButton::Primary, x, y, false);
      } else {
        OnDataArrival(g, PartnerPress(presses[0].first, presses[0].second) +
                             PartnerPress(presses[1].first, presses[1].second));
      }
    });
  }
  RunGame(g, GameType::NetworkCoop);
  return host.world.sent;
}

// The guest takes the host's hello and first board, then plays alone on it:
// pairs, a pointer move, a hint and a reshuffle request, and gives up.
std::vector<std::string> PlayGuestSide(const std::vector<std::string>& hostSent) {
  Side guest;
  Game& g = guest.g;
  g.player1.name = "小華";
  g.session.isHost = false;
  std::string hello, board;
  for (int i = 0; i < 2; ++i) hello += hostSent[static_cast<size_t>(i)];
  for (int i = 2; i < 2 + kBoardMessages; ++i) board += hostSent[static_cast<size_t>(i)];
  OnDataArrival(g, hello);
  guest.world.At(100, [&] { OnDataArrival(g, board); });
  for (int step = 1; step < 40; ++step) {
    guest.world.At(static_cast<uint32_t>(500 + step * 300), [&g, step] {
      if (!g.gameRunning || g.session.gameOver || g.session.state != SessionState::Playing) return;
      if (step == 30) return QuitGameCommand(g);
      if (step == 5) return HintCommand(g);
      if (step == 9) return ReshuffleCommand(g);
      if (step == 11) return PointerMove(g, {.primary = true}, 300, 7.25f, false);
      for (const auto& [x, y] : PressesForAPair(g)) PointerDown(g, PointerButton::Primary, x, y, false);
    });
  }
  RunGuestGame(g);
  return guest.world.sent;
}

// One message a line; bytes outside printable ASCII as \xNN.
std::string Listing(const std::vector<std::string>& host, const std::vector<std::string>& guest) {
  std::ostringstream out;
  auto write = [&out](const char* heading, const std::vector<std::string>& messages) {
    out << heading << '\n';
    for (const std::string& m : messages) {
      for (unsigned char c : m) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
          out << static_cast<char>(c);
        } else {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out << hex;
        }
      }
      out << '\n';
    }
  };
  write("# host", host);
  write("# guest", guest);
  return out.str();
}

TEST(CoopWire, AWholeGamesBytesAreThoseOfTheProtocol) {
  const std::vector<std::string> host = PlayHostSide();
  const std::vector<std::string> guest = PlayGuestSide(host);
  // The script reached what it means to cover.
  ASSERT_GT(host.size(), 3u * kBoardMessages);
  ASSERT_GT(guest.size(), 20u);
  const std::string actual = Listing(host, guest);

  std::ifstream stored(PARVEK_GOLDEN_DIR "/coop_game.wire", std::ios::binary);
  ASSERT_TRUE(stored) << "missing " PARVEK_GOLDEN_DIR "/coop_game.wire";
  const std::string expected((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
  if (actual != expected) std::ofstream("coop_game.wire.actual", std::ios::binary) << actual;
  EXPECT_TRUE(actual == expected) << "the wire bytes changed: see coop_game.wire.actual";
}

}  // namespace
}  // namespace parvek
