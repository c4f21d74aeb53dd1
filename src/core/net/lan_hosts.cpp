// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/lan_hosts.h"

#include <algorithm>

namespace parvek {

bool LanHostList::Heard(const std::string& address, const LanAnnouncement& announcement, int64_t nowMs) {
  // A host is known by its address and port together; a new name or difficulty updates the entry
  // instead of adding one.
  const auto same = std::ranges::find_if(hosts_, [&](const LanHost& host) {
    return host.address == address && host.announcement.port == announcement.port;
  });
  if (same == hosts_.end()) {
    // When the list is full, a new host is dropped while known hosts are still refreshed.
    if (hosts_.size() >= kMaxLanHosts) return false;
    hosts_.push_back({address, announcement, nowMs});
    return true;
  }
  // Refreshed even when nothing shown changes, so a host repeating the same announcement is kept.
  same->lastHeardMs = nowMs;
  if (same->announcement == announcement) return false;
  same->announcement = announcement;
  return true;
}

bool LanHostList::Forget(int64_t nowMs) {
  // An entry heard exactly 4000 ms ago is already dropped.
  return std::erase_if(hosts_, [nowMs](const LanHost& host) { return nowMs - host.lastHeardMs >= kLanHostLifetimeMs; }) > 0;
}

}  // namespace parvek
