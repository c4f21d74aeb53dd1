// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes on their way to one side of a room: a bounded buffer read from
// the partner's socket and written to this side's. Its fixed size is what
// bounds a room's memory whatever the peers send: when it is full the relay
// stops reading the partner, and TCP slows the partner down.
#include <sys/types.h>

#include <cstddef>
#include <memory>

namespace parvek {

class PipeBuffer {
 public:
  static constexpr size_t kCapacity = 16 * 1024;

  enum : ssize_t { kEnded = 0, kWouldBlock = -1, kFailed = -2 };

  size_t Free() const { return kCapacity - (tail_ - head_); }
  bool Empty() const { return head_ == tail_; }

  // Reads at most `limit` bytes (and no more than fits) from `fd`: the count,
  // or kEnded, kWouldBlock, kFailed.
  ssize_t ReadFrom(int fd, size_t limit);
  // Adds bytes that came with the hello; false when they do not fit.
  bool Append(const char* bytes, size_t count);
  // Writes what it holds to `fd`: false when the socket failed.
  bool WriteTo(int fd);

 private:
  void MakeRoom();

  std::unique_ptr<char[]> bytes_;
  size_t head_ = 0;
  size_t tail_ = 0;
};

}  // namespace parvek
