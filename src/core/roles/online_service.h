// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The online score service, as far as the core asks about it.
namespace parvek {

enum class OnlineState {
  Offline,    // no network interface but loopback is up
  Ready,
  Uploading,  // one of our uploads is under way
};

class OnlineService {
 public:
  virtual ~OnlineService() = default;
  virtual OnlineState OnlineStatus() = 0;
};

}  // namespace parvek
