// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/relay/pipe_buffer.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace parvek {

void PipeBuffer::MakeRoom() {
  // Made on the first byte: a room that waits for its guest holds none.
  if (!bytes_) bytes_ = std::make_unique<char[]>(kCapacity);
  if (head_ == 0) return;
  std::memmove(bytes_.get(), bytes_.get() + head_, tail_ - head_);
  tail_ -= head_;
  head_ = 0;
}

ssize_t PipeBuffer::ReadFrom(int fd, size_t limit) {
  const size_t wanted = std::min(limit, Free());
  if (wanted == 0) return kWouldBlock;
  MakeRoom();
  const ssize_t n = recv(fd, bytes_.get() + tail_, wanted, 0);
  if (n > 0) {
    tail_ += static_cast<size_t>(n);
    return n;
  }
  if (n == 0) return kEnded;
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? kWouldBlock : kFailed;
}

bool PipeBuffer::Append(const char* bytes, size_t count) {
  if (count > Free()) return false;
  if (count == 0) return true;
  MakeRoom();
  std::memcpy(bytes_.get() + tail_, bytes, count);
  tail_ += count;
  return true;
}

bool PipeBuffer::WriteTo(int fd) {
  while (!Empty()) {
    const ssize_t n = send(fd, bytes_.get() + head_, tail_ - head_, MSG_NOSIGNAL);
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    head_ += static_cast<size_t>(n);
  }
  head_ = tail_ = 0;
  return true;
}

}  // namespace parvek
