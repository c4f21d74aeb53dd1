// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a partner sends, the receive handler must neither crash nor write
// outside the board. The first byte picks the receiver's role.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/net/receive.h"
#include "core/roles/null_roles.h"

namespace {

// Random numbers from a fixed-seed generator, so that shuffles can finish.
class FuzzWorld : public parvek::NullRoles {
 public:
  float NextRandom() override {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(state_ >> 40) / 16777216.0f;
  }

 private:
  uint64_t state_ = 42;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FuzzWorld world;
  parvek::Game g(world);
  g.session.difficulty = parvek::Difficulty::Easy;
  parvek::DealLevel(g);
  g.session.gameType = parvek::GameType::NetworkCoop;
  g.session.isHost = data[0] & 1;
  g.session.livesLeft = 3;
  g.session.hintsLeft = 3;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Two reads, split in the middle, as a socket may deliver them.
  parvek::OnDataArrival(g, bytes.substr(0, bytes.size() / 2));
  parvek::OnDataArrival(g, bytes.substr(bytes.size() / 2));
  return 0;
}
