// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hosts a guest hears on the local network, for its connection dialog:
// each address and port once, in the order first heard, gone when it has
// not announced itself for a few seconds (its game started, its player left,
// or it went away). Time is handed in (milliseconds on any steady clock).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/net/lan_announcement.h"

namespace parvek {

// Hosts announce once a second: an entry outlives a few lost datagrams.
inline constexpr int64_t kLanHostLifetimeMs = 4000;
// Whatever floods the network, the list stays this short.
inline constexpr std::size_t kMaxLanHosts = 32;

struct LanHost {
  std::string address;  // where the announcement came from
  LanAnnouncement announcement;
  int64_t lastHeardMs = 0;
};

class LanHostList {
 public:
  // Notes an announcement heard from `address` at `nowMs`. True when the list
  // shows something new: a host added, or a host's name or difficulty
  // changed. A new host beyond kMaxLanHosts is not added.
  bool Heard(const std::string& address, const LanAnnouncement& announcement, int64_t nowMs);
  // Drops the hosts not heard for kLanHostLifetimeMs; true when any went.
  bool Forget(int64_t nowMs);

  const std::vector<LanHost>& hosts() const { return hosts_; }

 private:
  std::vector<LanHost> hosts_;
};

}  // namespace parvek
