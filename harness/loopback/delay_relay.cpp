// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/loopback/delay_relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "harness/loopback/net_namespaces.h"

namespace parvek {
namespace {

using Clock = std::chrono::steady_clock;

// A socket closed when it goes out of scope.
class Fd {
 public:
  // -1 means no descriptor, so the destructor closes nothing. Copying is deleted, so each
  // descriptor is closed at most once.
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Builds an IPv4 address with the port in network byte order.
sockaddr_in Address(const std::string& ip, uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
  return a;
}

// Bytes read from one side, to be written to the other once they fall due.
struct Chunk {
  // The time the bytes were read plus the relay's fixed delay.
  Clock::time_point due;
  std::vector<char> bytes;
};

// One direction of the relay.
struct Direction {
  int from, to;
  std::deque<Chunk> held;
  bool ended = false;  // `from` has closed

  // Reads what is there; false when `from` has closed or failed.
  bool Read(std::chrono::milliseconds delay) {
    std::array<char, 16384> buffer;
    // MSG_DONTWAIT keeps a wake with nothing to read from blocking. EAGAIN counts as still open; n
    // == 0 is an orderly close. Each read becomes one chunk of up to 16384 bytes, with its own due
    // time.
    const ssize_t n = recv(from, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    if (n > 0) held.push_back({Clock::now() + delay, std::vector<char>(buffer.begin(), buffer.begin() + n)});
    return true;
  }
  // Writes what has fallen due, as far as `to` takes it; false when it failed.
  bool Write() {
    // Chunks are queued in read order and the delay is fixed, so due times never decrease and only
    // the front needs checking.
    while (!held.empty() && held.front().due <= Clock::now()) {
      std::vector<char>& bytes = held.front().bytes;
      const ssize_t n = send(to, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      // On a partial send, the rest stays at the front and writing stops. The next poll then waits
      // for POLLOUT, and later chunks never overtake it.
      bytes.erase(bytes.begin(), bytes.begin() + n);
      if (!bytes.empty()) return true;
      held.pop_front();
    }
    return true;
  }
  bool Due() const { return !held.empty() && held.front().due <= Clock::now(); }
};

// -1 makes poll wait without limit when nothing is held. Otherwise the wait is the whole
// milliseconds until the earliest chunk falls due, plus one, so poll does not wake just short of
// it. For example, 3.4 ms becomes 3 + 1 = 4, and a chunk already due gives 0 + 1 = 1.
int TimeoutMs(const Direction& a, const Direction& b) {
  Clock::time_point next = Clock::time_point::max();
  for (const Direction* d : {&a, &b})
    if (!d->held.empty()) next = std::min(next, d->held.front().due);
  if (next == Clock::time_point::max()) return -1;
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
  return static_cast<int>(std::max<long>(wait, 0) + 1);
}

}  // namespace

DelayRelay::DelayRelay(std::string netns, uint16_t listenPort, std::string targetAddress, uint16_t targetPort,
                       std::chrono::milliseconds delay)
    : netns_(std::move(netns)),
      listenPort_(listenPort),
      targetAddress_(std::move(targetAddress)),
      targetPort_(targetPort),
      delay_(delay) {
  // When no pipe is made, both ends stay -1. Run then reports that it is not listening, and the
  // destructor writes nothing.
  if (pipe2(stopPipe_, O_CLOEXEC) != 0) stopPipe_[0] = stopPipe_[1] = -1;
  std::promise<bool> listening;
  listening_ = listening.get_future();
  // The thread starts last, once every member it reads is set.
  thread_ = std::thread(&DelayRelay::Run, this, std::move(listening));
}

DelayRelay::~DelayRelay() {
  // The byte wakes whichever poll Run is in, and Run returns. Its sockets are closed by their Fd
  // owners in the relay's thread before the join completes.
  if (stopPipe_[1] >= 0) (void)!write(stopPipe_[1], "x", 1);
  thread_.join();
  for (int fd : stopPipe_)
    if (fd >= 0) close(fd);
}

void DelayRelay::Run(std::promise<bool> listening) {
  // The namespace is entered in the relay's own thread, before any socket is made, so all its
  // sockets live there.
  if (stopPipe_[0] < 0 || (!netns_.empty() && !EnterNamespace(netns_))) return listening.set_value(false);
  const Fd server(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const int on = 1;
  setsockopt(server.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in local = Address("127.0.0.1", listenPort_);
  const bool ok = bind(server.get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                  listen(server.get(), 1) == 0;
  listening.set_value(ok);
  if (!ok) return;

  pollfd waitForClient[] = {{server.get(), POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  // A stop before any client arrives ends the thread without connecting upstream.
  if (poll(waitForClient, 2, -1) <= 0 || waitForClient[1].revents) return;
  const Fd client(accept4(server.get(), nullptr, nullptr, SOCK_CLOEXEC));
  const Fd upstream(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_in target = Address(targetAddress_, targetPort_);
  if (client.get() < 0 ||
      connect(upstream.get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
    return;
  // Disabling Nagle's algorithm keeps small writes from being held back on top of the fixed delay.
  for (int fd : {client.get(), upstream.get()}) setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  Direction toHost{client.get(), upstream.get(), {}, false};
  Direction toGuest{upstream.get(), client.get(), {}, false};
  for (;;) {
    // A side that has ended asks for no input; `ended` stays set, so it is never read again.
    pollfd fds[] = {{client.get(), static_cast<short>(toHost.ended ? 0 : POLLIN), 0},
                    {upstream.get(), static_cast<short>(toGuest.ended ? 0 : POLLIN), 0},
                    {stopPipe_[0], POLLIN, 0}};
    // POLLOUT is asked on the destination socket of whichever direction has bytes due.
    if (toHost.Due()) fds[1].events |= POLLOUT;
    if (toGuest.Due()) fds[0].events |= POLLOUT;
    if (poll(fds, 3, TimeoutMs(toHost, toGuest)) < 0 || fds[2].revents) return;
    // A hang-up or error also leads to a read, where recv's 0 or error marks the direction ended.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) toHost.ended = toHost.ended || !toHost.Read(delay_);
    if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) toGuest.ended = toGuest.ended || !toGuest.Read(delay_);
    // Writing is tried on every round, not only on POLLOUT, because a poll timeout means bytes
    // have just fallen due.
    if (!toHost.Write() || !toGuest.Write()) return;
    // A side that closed ends the relay once what it sent has gone through.
    if ((toHost.ended && toHost.held.empty()) || (toGuest.ended && toGuest.held.empty())) return;
  }
}

}  // namespace parvek
