// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain blocking TCP client for the relay's tests: it speaks the relay's
// hello and reads what comes back, each read with a generous deadline.
#include <cstdint>
#include <string>

namespace parvek {

class RelayClient {
 public:
  // Connects from `source` (any 127.x address: each counts as a client
  // address of its own) to the relay on 127.0.0.1:`port`.
  RelayClient(uint16_t port, const char* source = "127.0.0.1");
  ~RelayClient();
  RelayClient(const RelayClient&) = delete;
  RelayClient& operator=(const RelayClient&) = delete;

  bool Connected() const { return fd_ >= 0; }
  bool Send(const std::string& bytes);
  // Sends up to `most` bytes until the connection takes none for a second:
  // how many it took.
  size_t SendUntilStalled(size_t most);
  // One line, its end included; empty when the connection ended first or
  // nothing came within the deadline.
  std::string Line();
  // Exactly `count` bytes; fewer when the connection ended or stalled.
  std::string Bytes(size_t count);
  // Whether the relay closed this connection within the deadline.
  bool Ended();
  // Opens a room: its code, or empty with the answer in `answer`.
  std::string Open(std::string* answer = nullptr);
  // Joins the room `code`: the relay's answer line.
  std::string Join(const std::string& code);
  // Ends the connection with a reset instead of a close.
  void Reset();
  void Close();

 private:
  int fd_ = -1;
  std::string unread_;
};

}  // namespace parvek
