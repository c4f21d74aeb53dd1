// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/relay/relay_log.h"

#include <ctime>
#include <cstdio>

namespace parvek {
namespace {

std::string Seconds(std::chrono::steady_clock::duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fs", std::chrono::duration<double>(d).count());
  return text;
}

std::string UtcTime(std::chrono::system_clock::time_point t) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  const std::time_t whole = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&whole, &utc);
  char text[40];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms % 1000));
  return text;
}

}  // namespace

std::string RoomLogLine(const RoomRecord& room) {
  const bool joined = !room.guestAddress.empty();
  return UtcTime(room.opened) + " room " + room.code + " opened host " + room.hostAddress + " joined " +
         (joined ? Seconds(room.waited) : "never") + " guest " + (joined ? room.guestAddress : "-") + " closed " +
         std::string(room.closedBecause) + " bytes " + std::to_string(room.hostToGuest) + '/' +
         std::to_string(room.guestToHost) + " duration " + Seconds(room.lasted) + '\n';
}

}  // namespace parvek
