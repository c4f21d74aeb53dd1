// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The relay's limits; each has a command-line option (server_options).
#include <chrono>

namespace parvek {

struct RelayLimits {
  // Rooms one client address may hold at once, open or playing.
  int roomsPerAddress = 4;
  // Rooms the relay holds at once.
  int rooms = 2000;
  // Bytes a room may pass in a second, both ways together; 0: no limit.
  int bytesPerSecond = 65536;
  // A playing room in which nothing has passed for this long is closed.
  std::chrono::seconds idle{1800};
  // A room waits this long for its guest at most.
  std::chrono::seconds wait{600};
  // Unknown codes one address may try in ten minutes; further joins are
  // refused whatever their code.
  int failedJoinsPerAddress = 10;
  // A connection that has not sent a whole hello in this time is dropped.
  std::chrono::seconds hello{10};
};

// The longest any room may wait for its guest.
inline constexpr std::chrono::seconds kLongestRoomWait{600};

}  // namespace parvek
