// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/relay/address_book.h"

#include <arpa/inet.h>

#include <algorithm>
#include <iterator>

namespace parvek {

std::string AddressBook::Key(const std::string& address) {
  in6_addr v6{};
  if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
  std::fill(v6.s6_addr + 8, v6.s6_addr + 16, 0);
  char text[INET6_ADDRSTRLEN] = "";
  inet_ntop(AF_INET6, &v6, text, sizeof text);
  return std::string(text) + "/64";
}

const AddressBook::Entry* AddressBook::Find(const std::string& address) const {
  const auto found = entries_.find(Key(address));
  return found == entries_.end() ? nullptr : &found->second;
}

bool AddressBook::MayOpen(const std::string& address) const {
  const Entry* e = Find(address);
  return !e || e->rooms < limits_.roomsPerAddress;
}

void AddressBook::RoomClosed(const std::string& address) {
  const auto found = entries_.find(Key(address));
  if (found != entries_.end() && found->second.rooms > 0) --found->second.rooms;
}

bool AddressBook::MayGreet(const std::string& address) const {
  const Entry* e = Find(address);
  return !e || e->hellos < kHellosAtOnce;
}

void AddressBook::HelloEnded(const std::string& address) {
  const auto found = entries_.find(Key(address));
  if (found != entries_.end() && found->second.hellos > 0) --found->second.hellos;
}

bool AddressBook::MayTryCode(const std::string& address, Time now) const {
  const Entry* e = Find(address);
  return !e || TriesExpired(*e, now) || e->failedTries < limits_.failedJoinsPerAddress;
}

void AddressBook::CodeFailed(const std::string& address, Time now) {
  Entry& e = entries_[Key(address)];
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
