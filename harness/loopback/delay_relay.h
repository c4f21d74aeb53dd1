// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slow link made from a fast one: a TCP relay that holds every byte for a
// fixed time in each direction before passing it on. It takes one connection
// on 127.0.0.1 and joins it to the target; it runs in a thread of its own, in
// a network namespace when one is named.
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <thread>

namespace parvek {

class DelayRelay {
 public:
  DelayRelay(std::string netns, uint16_t listenPort, std::string targetAddress, uint16_t targetPort,
             std::chrono::milliseconds delay);
  // Stops relaying and closes both connections.
  ~DelayRelay();
  DelayRelay(const DelayRelay&) = delete;
  DelayRelay& operator=(const DelayRelay&) = delete;

  // Whether it listens; false when it could not.
  bool Listening() { return listening_.get(); }

 private:
  void Run(std::promise<bool> listening);

  const std::string netns_;
  const uint16_t listenPort_;
  const std::string targetAddress_;
  const uint16_t targetPort_;
  const std::chrono::milliseconds delay_;
  int stopPipe_[2] = {-1, -1};
  std::future<bool> listening_;
  std::thread thread_;
};

}  // namespace parvek
