// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "core/net/relay_hello.h"

namespace parvek {
namespace {

constexpr int kDeadlineMs = 10000;

}  // namespace

RelayClient::RelayClient(uint16_t port, const char* source) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source, &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

RelayClient::~RelayClient() { Close(); }

void RelayClient::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void RelayClient::Reset() {
  const linger abort{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  Close();
}

bool RelayClient::Send(const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

size_t RelayClient::SendUntilStalled(size_t most) {
  const std::string chunk(65536, 'x');
  size_t sent = 0;
  while (sent < most) {
    const ssize_t n = send(fd_, chunk.data(), std::min(chunk.size(), most - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    pollfd p{fd_, POLLOUT, 0};
    if (n < 0 && errno != EAGAIN) break;
    if (poll(&p, 1, 1000) <= 0) break;
  }
  return sent;
}

std::string RelayClient::Bytes(size_t count) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
  while (unread_.size() < count && std::chrono::steady_clock::now() < end) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char bytes[65536];
    const ssize_t n = recv(fd_, bytes, sizeof bytes, 0);
    if (n <= 0) break;
    unread_.append(bytes, static_cast<size_t>(n));
  }
  const std::string taken = unread_.substr(0, count);
  unread_.erase(0, taken.size());
  return taken;
}

std::string RelayClient::Line() {
  std::string line;
  while (line.empty() || line.back() != '\n') {
    const std::string byte = Bytes(1);
    if (byte.empty()) return {};
    line += byte;
  }
  return line;
}

bool RelayClient::Ended() {
  if (!unread_.empty()) return false;
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, kDeadlineMs) <= 0) return false;
  char byte;
  return recv(fd_, &byte, 1, 0) <= 0;
}

std::string RelayClient::Open(std::string* answer) {
  Send(RelayRequestLine({RelayRequest::Kind::Open, {}}));
  const std::string line = Line();
  if (answer) *answer = line;
  const RelayAnswerRead read = ReadRelayAnswer(line);
  return read.outcome == RelayAnswerRead::Outcome::Answer && read.answer.kind == RelayAnswer::Kind::Room
             ? read.answer.code
             : std::string();
}

std::string RelayClient::Join(const std::string& code) {
  Send(RelayRequestLine({RelayRequest::Kind::Join, code}));
  return Line();
}

}  // namespace parvek
