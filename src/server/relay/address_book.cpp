// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/relay/address_book.h"

#include <iterator>

namespace parvek {

bool AddressBook::MayOpen(const std::string& address) const {
  const auto found = entries_.find(address);
  return found == entries_.end() || found->second.rooms < limits_.roomsPerAddress;
}

void AddressBook::RoomClosed(const std::string& address) {
  const auto found = entries_.find(address);
  if (found != entries_.end() && found->second.rooms > 0) --found->second.rooms;
}

bool AddressBook::MayGreet(const std::string& address) const {
  const auto found = entries_.find(address);
  return found == entries_.end() || found->second.hellos < kHellosAtOnce;
}

void AddressBook::HelloEnded(const std::string& address) {
  const auto found = entries_.find(address);
  if (found != entries_.end() && found->second.hellos > 0) --found->second.hellos;
}

bool AddressBook::MayTryCode(const std::string& address, Time now) const {
  const auto found = entries_.find(address);
  return found == entries_.end() || TriesExpired(found->second, now) ||
         found->second.failedTries < limits_.failedJoinsPerAddress;
}

void AddressBook::CodeFailed(const std::string& address, Time now) {
  Entry& e = entries_[address];
  if (e.failedTries == 0 || TriesExpired(e, now)) {
    e.failedTries = 0;
    e.firstFailure = now;
  }
  ++e.failedTries;
}

void AddressBook::Forget(Time now) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    const bool empty = it->second.rooms == 0 && it->second.hellos == 0 && (it->second.failedTries == 0 || TriesExpired(it->second, now));
    it = empty ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace parvek
