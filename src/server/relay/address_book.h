// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the relay counts per client address: the rooms it holds and the
// unknown codes it tried lately. An IPv6 client counts by its /64 network:
// one home or one machine is handed a whole /64 and can speak from any
// address in it, so counting single addresses would let it pass every limit.
#include <chrono>
#include <string>
#include <unordered_map>

#include "server/relay/relay_limits.h"

namespace parvek {

class AddressBook {
 public:
  using Time = std::chrono::steady_clock::time_point;
  // Wrong codes count for this long after the first of them.
  static constexpr std::chrono::minutes kTriesWindow{10};
  // Connections one address may have saying their hello at once: enough for
  // a household, too few to crowd everyone else's hellos out.
  static constexpr int kHellosAtOnce = 8;

  explicit AddressBook(const RelayLimits& limits) : limits_(limits) {}

  bool MayOpen(const std::string& address) const;
  void RoomOpened(const std::string& address) { ++entries_[Key(address)].rooms; }
  void RoomClosed(const std::string& address);

  bool MayGreet(const std::string& address) const;
  void HelloStarted(const std::string& address) { ++entries_[Key(address)].hellos; }
  void HelloEnded(const std::string& address);

  bool MayTryCode(const std::string& address, Time now) const;
  void CodeFailed(const std::string& address, Time now);

  // Drops what no longer counts, so that the book does not grow with every
  // address ever seen.
  void Forget(Time now);

 private:
  struct Entry {
    int rooms = 0;
    int hellos = 0;
    int failedTries = 0;
    Time firstFailure{};
  };
  bool TriesExpired(const Entry& e, Time now) const { return now - e.firstFailure >= kTriesWindow; }
  // The entry an address counts under: an IPv6 address's /64, else the
  // address itself.
  static std::string Key(const std::string& address);
  const Entry* Find(const std::string& address) const;

  const RelayLimits& limits_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace parvek
