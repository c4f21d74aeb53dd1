// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line per room, written when it closes. It holds what the relay knows of
// the room (its code, the two addresses, when it opened and was joined, why it
// closed, how many bytes passed each way) and never a byte a peer sent.
#include <chrono>
#include <string>
#include <string_view>

namespace parvek {

struct RoomRecord {
  std::string code;
  std::string hostAddress;
  std::string guestAddress;  // empty: nobody joined
  std::chrono::system_clock::time_point opened;
  std::chrono::steady_clock::duration waited{};  // from opening to the join
  std::chrono::steady_clock::duration lasted{};  // from opening to the close
  long long hostToGuest = 0;
  long long guestToHost = 0;
  std::string_view closedBecause;
};

// "2026-06-11T10:00:00.123Z room K7MX2Q opened host 10.0.0.1 joined 3.2s
// guest 10.0.0.2 closed host-left bytes 1200/3400 duration 65.0s\n"; a room
// nobody joined says "joined never guest -".
std::string RoomLogLine(const RoomRecord& room);

}  // namespace parvek
