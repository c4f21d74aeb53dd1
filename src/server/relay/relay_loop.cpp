// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/relay/relay_loop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>
#include <cerrno>
#include <vector>

#include "common/socket_timeouts.h"
#include "server/relay/room_code.h"

namespace parvek {
namespace {

constexpr uint64_t kListenId = 0;
constexpr uint64_t kWakeId = 1;
// Connections still saying their hello, beyond two per room.
constexpr size_t kHelloSlack = 512;
// How often deadlines are looked at, and how soon a room held back by its
// byte rate may go on.
constexpr std::chrono::milliseconds kSweepEvery{1000};
constexpr std::chrono::milliseconds kRefillEvery{50};
// How a side's connection ended: its close, or an error.
constexpr bool kLeft = false;
constexpr bool kLost = true;

std::string PeerAddress(const sockaddr_storage& from) {
  char text[INET6_ADDRSTRLEN] = "?";
  if (from.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(from).sin_addr, text, sizeof text);
  } else if (from.ss_family == AF_INET6) {
    const in6_addr& a = reinterpret_cast<const sockaddr_in6&>(from).sin6_addr;
    // An IPv4 client on the dual-stack socket counts as its IPv4 address.
    if (IN6_IS_ADDR_V4MAPPED(&a))
      inet_ntop(AF_INET, a.s6_addr + 12, text, sizeof text);
    else
      inet_ntop(AF_INET6, &a, text, sizeof text);
  }
  return text;
}

void Register(int epoll, int fd, uint64_t id, uint32_t events, int op) {
  epoll_event e{};
  e.events = events;
  e.data.u64 = id;
  epoll_ctl(epoll, op, fd, &e);
}

}  // namespace

RelayLoop::RelayLoop(int listenFd, const RelayLimits& limits, LogLine log)
    : limits_(limits), log_(std::move(log)), listen_(listenFd), book_(limits_) {
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (!Ready()) return;
  Register(epoll_, listen_, kListenId, EPOLLIN, EPOLL_CTL_ADD);
  Register(epoll_, wake_, kWakeId, EPOLLIN, EPOLL_CTL_ADD);
}

RelayLoop::~RelayLoop() {
  while (!rooms_.empty()) CloseRoom(*rooms_.begin()->second, "stopped");
  while (!peers_.empty()) Drop(*peers_.begin()->second);
  for (const int fd : {listen_, epoll_, wake_}) {
    if (fd >= 0) close(fd);
  }
}

void RelayLoop::AskToStop() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(wake_, &one, sizeof one);
}

void RelayLoop::Run() {
  std::array<epoll_event, 256> events{};
  Clock::time_point lastSweep = Clock::now();
  for (;;) {
    const auto timeout = heldBack_.empty() ? kSweepEvery : kRefillEvery;
    const int n = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), static_cast<int>(timeout.count()));
    if (n < 0 && errno != EINTR) return;
    for (int i = 0; i < n; ++i) {
      const uint64_t id = events[static_cast<size_t>(i)].data.u64;
      if (id == kWakeId) return;
      if (id == kListenId) {
        Accept();
        continue;
      }
      // A peer dropped earlier in this batch has no entry any more.
      const auto found = peers_.find(id);
      if (found != peers_.end()) Serve(*found->second, events[static_cast<size_t>(i)].events);
    }
    const Clock::time_point now = Clock::now();
    for (auto it = heldBack_.begin(); it != heldBack_.end();) {
      Room& room = **it;
      Refill(room, now);
      if (Throttled(room)) {
        ++it;
        continue;
      }
      it = heldBack_.erase(it);
      Watch(*room.host);
      Watch(*room.guest);
    }
    if (now - lastSweep >= kSweepEvery) {
      lastSweep = now;
      Sweep(now);
    }
  }
}

void RelayLoop::Accept() {
  for (;;) {
    sockaddr_storage from{};
    socklen_t length = sizeof from;
    const int fd = accept4(listen_, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // Out of descriptors, the waiting connection would wake the loop at
      // once again: listening pauses until the next sweep.
      if (errno == EMFILE || errno == ENFILE) {
        epoll_ctl(epoll_, EPOLL_CTL_DEL, listen_, nullptr);
        listenPaused_ = true;
      }
      return;
    }
    if (peers_.size() >= static_cast<size_t>(limits_.rooms) * 2 + kHelloSlack) {
      close(fd);
      continue;
    }
    auto peer = std::make_unique<Peer>();
    peer->id = nextId_++;
    peer->fd = fd;
    peer->address = PeerAddress(from);
    peer->accepted = Clock::now();
    // A host waiting in its room, or a side of a game, that vanishes is
    // noticed within seconds, and its partner told at once by the close.
    SetVanishedPartnerTimeouts(fd);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Peer& added = *peer;
    peers_.emplace(added.id, std::move(peer));
    Watch(added);
    if (!book_.MayGreet(added.address)) {
      Refuse(added, RelayRefusal::Busy);
      continue;
    }
    book_.HelloStarted(added.address);
    added.greeting = true;
  }
}

void RelayLoop::Serve(Peer& peer, uint32_t events) {
  switch (peer.stage) {
    case Peer::Stage::Hello: return ReadHello(peer);
    case Peer::Stage::Waiting: {
      // A waiting host has nothing to say: its close ends the room, and
      // anything it sends is a breach.
      char byte;
      const ssize_t n = recv(peer.fd, &byte, 1, 0);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
      return CloseRoom(*peer.room, n > 0 ? "host-spoke-early" : SideWord(peer, kLeft));
    }
    case Peer::Stage::Piping:
      if ((events & EPOLLOUT) && !Flush(peer)) return;
      if (events & EPOLLIN) return Pump(peer);
      // The side closed or failed while its reading was held back: the room
      // ends at once all the same.
      if (events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) return CloseRoom(*peer.room, SideWord(peer, kLeft));
      return;
  }
}

void RelayLoop::ReadHello(Peer& peer) {
  char bytes[kRelayLineLimit];
  const ssize_t n = recv(peer.fd, bytes, kRelayLineLimit - peer.hello.size(), 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) return Drop(peer);
  peer.hello.append(bytes, static_cast<size_t>(n));
  const RelayRequestRead read = ReadRelayRequest(peer.hello);
  switch (read.outcome) {
    case RelayRequestRead::Outcome::Incomplete: return;
    case RelayRequestRead::Outcome::Refused: return Refuse(peer, read.refusal);
    case RelayRequestRead::Outcome::Request: break;
  }
  EndHello(peer);
  const std::string_view early = std::string_view(peer.hello).substr(read.consumed);
  if (read.request.kind == RelayRequest::Kind::Join) return JoinRoom(peer, read.request.code, early);
  if (!early.empty()) return Refuse(peer, RelayRefusal::BadHello);
  OpenRoom(peer);
}

void RelayLoop::OpenRoom(Peer& host) {
  if (rooms_.size() >= static_cast<size_t>(limits_.rooms)) return Refuse(host, RelayRefusal::Busy);
  if (!book_.MayOpen(host.address)) return Refuse(host, RelayRefusal::TooManyRooms);
  std::optional<std::string> code;
  for (int attempt = 0; attempt < 8 && (!code || rooms_.count(*code)); ++attempt) code = NewRoomCode();
  if (!code || rooms_.count(*code)) return Refuse(host, RelayRefusal::Busy);

  auto room = std::make_unique<Room>();
  room->record.code = *code;
  room->record.hostAddress = host.address;
  room->record.opened = std::chrono::system_clock::now();
  room->opened = Clock::now();
  room->host = &host;
  host.room = room.get();
  host.stage = Peer::Stage::Waiting;
  host.hello.clear();
  book_.RoomOpened(host.address);
  Room& opened = *room;
  rooms_.emplace(*code, std::move(room));
  if (!SendLine(host, {RelayAnswer::Kind::Room, *code, {}})) CloseRoom(opened, SideWord(host, kLost));
}

void RelayLoop::JoinRoom(Peer& guest, const std::string& code, std::string_view early) {
  const Clock::time_point now = Clock::now();
  if (!book_.MayTryCode(guest.address, now)) return Refuse(guest, RelayRefusal::TooManyTries);
  const auto found = rooms_.find(code);
  if (found == rooms_.end()) {
    book_.CodeFailed(guest.address, now);
    return Refuse(guest, RelayRefusal::UnknownCode);
  }
  Room& room = *found->second;
  if (room.guest) return Refuse(guest, RelayRefusal::RoomFull);
  Peer& host = *room.host;
  room.guest = &guest;
  room.record.guestAddress = guest.address;
  room.record.waited = now - room.opened;
  room.lastCarried = room.refilled = now;
  room.allowance = limits_.bytesPerSecond;
  guest.room = &room;
  guest.partner = &host;
  host.partner = &guest;
  guest.stage = host.stage = Peer::Stage::Piping;
  // What the guest sent after its hello is already the game's.
  const bool fits = host.inbound.Append(early.data(), early.size());
  guest.hello.clear();
  const RelayAnswer paired{RelayAnswer::Kind::Paired, {}, {}};
  if (!fits || !SendLine(guest, paired) || !SendLine(host, paired)) return CloseRoom(room, "lost-at-join");
  Flush(host);
}

void RelayLoop::Pump(Peer& from) {
  Room& room = *from.room;
  Peer& to = *from.partner;
  if (limits_.bytesPerSecond > 0) Refill(room, Clock::now());
  const size_t limit = limits_.bytesPerSecond > 0 ? static_cast<size_t>(std::max(room.allowance, 0.0)) : PipeBuffer::kCapacity;
  const ssize_t n = to.inbound.ReadFrom(from.fd, limit);
  if (n == PipeBuffer::kEnded) return CloseRoom(room, SideWord(from, kLeft));
  if (n == PipeBuffer::kFailed) return CloseRoom(room, SideWord(from, kLost));
  if (n > 0) {
    (&from == room.host ? room.record.hostToGuest : room.record.guestToHost) += n;
    room.lastCarried = Clock::now();
    room.allowance -= static_cast<double>(n);
    if (!Flush(to)) return;
    if (Throttled(room)) heldBack_.insert(&room);
  }
  Watch(from);
  Watch(to);
}

bool RelayLoop::Flush(Peer& to) {
  if (!to.inbound.WriteTo(to.fd)) {
    CloseRoom(*to.room, SideWord(to, kLost));
    return false;
  }
  Watch(to);
  Watch(*to.partner);
  return true;
}

bool RelayLoop::Throttled(const Room& room) const {
  return limits_.bytesPerSecond > 0 && room.guest && room.allowance < 1;
}

void RelayLoop::Refill(Room& room, Clock::time_point now) {
  const double seconds = std::chrono::duration<double>(now - room.refilled).count();
  room.refilled = now;
  room.allowance = std::min<double>(limits_.bytesPerSecond, room.allowance + seconds * limits_.bytesPerSecond);
}

void RelayLoop::Watch(Peer& peer) {
  uint32_t wanted = EPOLLIN;
  if (peer.stage == Peer::Stage::Piping) {
    // Back-pressure: a side is read only while its partner's buffer has room
    // and the room's byte rate allows.
    const bool mayRead = peer.partner->inbound.Free() > 0 && !Throttled(*peer.room);
    wanted = EPOLLRDHUP | (mayRead ? EPOLLIN : 0u) | (peer.inbound.Empty() ? 0u : EPOLLOUT);
  }
  if (wanted == peer.events) return;
  Register(epoll_, peer.fd, peer.id, wanted, peer.events == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD);
  peer.events = wanted;
}

bool RelayLoop::SendLine(Peer& peer, const RelayAnswer& answer) {
  // The socket's buffer is empty when the relay speaks: a line this short
  // goes out whole or the connection is gone.
  const std::string line = RelayAnswerLine(answer);
  return send(peer.fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
}

void RelayLoop::Refuse(Peer& peer, RelayRefusal why) {
  SendLine(peer, {RelayAnswer::Kind::Refused, {}, why});
  Drop(peer);
}

void RelayLoop::CloseRoom(Room& room, std::string_view because) {
  room.record.closedBecause = because;
  room.record.lasted = Clock::now() - room.opened;
  log_(RoomLogLine(room.record));
  book_.RoomClosed(room.record.hostAddress);
  heldBack_.erase(&room);
  // The partner of a side that left is closed at once, with what was already
  // on its way to it.
  for (Peer* side : {room.host, room.guest}) {
    if (!side) continue;
    side->inbound.WriteTo(side->fd);
    Drop(*side);
  }
  const std::string code = room.record.code;
  rooms_.erase(code);
}

void RelayLoop::EndHello(Peer& peer) {
  if (std::exchange(peer.greeting, false)) book_.HelloEnded(peer.address);
}

void RelayLoop::Drop(Peer& peer) {
  EndHello(peer);
  epoll_ctl(epoll_, EPOLL_CTL_DEL, peer.fd, nullptr);
  // Unread bytes would make the close a reset, which can throw away what was
  // just sent to the peer; a little is read and thrown away first.
  char scrap[4096];
  for (int i = 0; i < 16 && recv(peer.fd, scrap, sizeof scrap, MSG_DONTWAIT) > 0; ++i) {
  }
  close(peer.fd);
  peers_.erase(peer.id);
}

void RelayLoop::Sweep(Clock::time_point now) {
  if (listenPaused_) {
    listenPaused_ = false;
    Register(epoll_, listen_, kListenId, EPOLLIN, EPOLL_CTL_ADD);
  }
  std::vector<Peer*> slow;
  for (auto& [id, peer] : peers_) {
    if (peer->stage == Peer::Stage::Hello && now - peer->accepted >= limits_.hello) slow.push_back(peer.get());
  }
  for (Peer* peer : slow) Refuse(*peer, RelayRefusal::SlowHello);

  std::vector<Room*> expired, idle;
  for (auto& [code, room] : rooms_) {
    if (!room->guest && now - room->opened >= limits_.wait) expired.push_back(room.get());
    if (room->guest && now - room->lastCarried >= limits_.idle) idle.push_back(room.get());
  }
  for (Room* room : expired) {
    SendLine(*room->host, {RelayAnswer::Kind::Refused, {}, RelayRefusal::RoomExpired});
    CloseRoom(*room, "expired");
  }
  for (Room* room : idle) CloseRoom(*room, "idle");
  book_.Forget(now);
}

std::string_view RelayLoop::SideWord(const Peer& peer, bool lost) {
  const bool host = &peer == peer.room->host;
  if (lost) return host ? "host-lost" : "guest-lost";
  return host ? "host-left" : "guest-left";
}

}  // namespace parvek
