// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/relay/relay_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/relay/relay_loop.h"

namespace parvek {
namespace {

// A non-blocking listening socket on `address`, or -1 with `error` set.
int ListenOn(const std::string& address, uint16_t port, uint16_t* taken, std::string* error) {
  sockaddr_storage where{};
  socklen_t length = 0;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&where);
  if (address.empty() || inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    if (address.empty()) v6->sin6_addr = in6addr_any;
    length = sizeof *v6;
  } else if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    length = sizeof *v4;
  } else {
    *error = "not an IP address: " + address;
    return -1;
  }
  int fd = socket(where.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0 && address.empty()) {
    // No IPv6 on this machine: every IPv4 address then.
    where = {};
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    v4->sin_addr.s_addr = htonl(INADDR_ANY);
    length = sizeof *v4;
    fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  }
  if (fd < 0) {
    *error = std::strerror(errno);
    return -1;
  }
  const int on = 1, off = 0;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (where.ss_family == AF_INET6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
  if (bind(fd, reinterpret_cast<sockaddr*>(&where), length) != 0 || listen(fd, SOMAXCONN) != 0) {
    *error = std::strerror(errno);
    close(fd);
    return -1;
  }
  sockaddr_storage bound{};
  socklen_t boundLength = sizeof bound;
  getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLength);
  *taken = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<sockaddr_in&>(bound).sin_port);
  return fd;
}

}  // namespace

RelayServer::RelayServer() = default;

RelayServer::~RelayServer() { Stop(); }

std::optional<uint16_t> RelayServer::Start(const std::string& address, uint16_t port, const RelayLimits& limits,
                                           std::function<void(std::string_view)> log, std::string* error) {
  Stop();
  std::string why;
  uint16_t taken = 0;
  const int fd = ListenOn(address, port, &taken, &why);
  if (fd < 0) {
    if (error) *error = why;
    return std::nullopt;
  }
  loop_ = std::make_unique<RelayLoop>(fd, limits, std::move(log));
  if (!loop_->Ready()) {
    if (error) *error = "cannot make an epoll set";
    loop_.reset();
    return std::nullopt;
  }
  thread_ = std::thread([loop = loop_.get()] { loop->Run(); });
  return taken;
}

void RelayServer::Stop() {
  if (!loop_) return;
  loop_->AskToStop();
  if (thread_.joinable()) thread_.join();
  loop_.reset();
}

}  // namespace parvek
