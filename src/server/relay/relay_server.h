// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The co-op relay: hosts open rooms, guests join them by code, and from then
// on the relay passes bytes both ways without reading them. One thread of its
// own runs an epoll loop, apart from the HTTP side.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "server/relay/relay_limits.h"

namespace parvek {

class RelayLoop;

class RelayServer {
 public:
  RelayServer();
  // Stops the loop and closes every connection.
  ~RelayServer();
  RelayServer(const RelayServer&) = delete;
  RelayServer& operator=(const RelayServer&) = delete;

  // Listens on `address` (empty: every address, IPv6 and IPv4) and `port` (0:
  // one the system chooses) and starts the loop; `log` takes one line per
  // room, in the loop's thread. The port taken, or nothing with `error`
  // saying why.
  std::optional<uint16_t> Start(const std::string& address, uint16_t port, const RelayLimits& limits,
                                std::function<void(std::string_view)> log, std::string* error);
  // Ends every room and the loop; returns once the thread has ended.
  void Stop();

 private:
  std::unique_ptr<RelayLoop> loop_;
  std::thread thread_;
};

}  // namespace parvek
