// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The relay's event loop: every connection non-blocking on one epoll set,
// level-triggered. A connection first says its hello; a host's then waits in
// its room; once the guest is there each side's bytes go into the other's
// bounded buffer and out again, unread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/net/relay_hello.h"
#include "server/relay/address_book.h"
#include "server/relay/pipe_buffer.h"
#include "server/relay/relay_limits.h"
#include "server/relay/relay_log.h"

namespace parvek {

class RelayLoop {
 public:
  using LogLine = std::function<void(std::string_view)>;

  // Takes the listening socket (non-blocking) for its own.
  RelayLoop(int listenFd, const RelayLimits& limits, LogLine log);
  ~RelayLoop();
  RelayLoop(const RelayLoop&) = delete;
  RelayLoop& operator=(const RelayLoop&) = delete;

  // Whether the epoll set and the stop signal could be made.
  bool Ready() const { return epoll_ >= 0 && wake_ >= 0; }
  // Serves until AskToStop; every room is closed when it returns.
  void Run();
  // From any thread.
  void AskToStop();

 private:
  using Clock = std::chrono::steady_clock;
  struct Room;
  struct Peer {
    uint64_t id = 0;
    int fd = -1;
    std::string address;
    enum class Stage { Hello, Waiting, Piping } stage = Stage::Hello;
    std::string hello;
    // Counted among its address's hellos under way.
    bool greeting = false;
    Clock::time_point accepted;
    Room* room = nullptr;
    Peer* partner = nullptr;
    // What waits to be written to this side.
    PipeBuffer inbound;
    uint32_t events = 0;
  };
  struct Room {
    RoomRecord record;
    Clock::time_point opened, lastCarried, refilled;
    Peer* host = nullptr;
    Peer* guest = nullptr;
    double allowance = 0;  // bytes it may still pass before the next refill
  };

  void Accept();
  void Serve(Peer& peer, uint32_t events);
  void ReadHello(Peer& peer);
  void OpenRoom(Peer& host);
  void JoinRoom(Peer& guest, const std::string& code, std::string_view early);
  void Pump(Peer& from);
  // Writes what waits for `to`; false when that ended the room.
  bool Flush(Peer& to);
  void Refuse(Peer& peer, RelayRefusal why);
  void CloseRoom(Room& room, std::string_view because);
  void Drop(Peer& peer);
  // The peer's hello is over, however it ended.
  void EndHello(Peer& peer);
  void Watch(Peer& peer);
  bool SendLine(Peer& peer, const RelayAnswer& answer);
  void Refill(Room& room, Clock::time_point now);
  bool Throttled(const Room& room) const;
  void Sweep(Clock::time_point now);
  // "host-left", "guest-lost"...: why the room ends, for its log line.
  static std::string_view SideWord(const Peer& peer, bool lost);

  const RelayLimits limits_;
  const LogLine log_;
  int listen_ = -1;
  int epoll_ = -1;
  int wake_ = -1;
  bool listenPaused_ = false;
  uint64_t nextId_ = 2;
  std::unordered_map<uint64_t, std::unique_ptr<Peer>> peers_;
  std::unordered_map<std::string, std::unique_ptr<Room>> rooms_;
  // Playing rooms that used up their bytes for now.
  std::unordered_set<Room*> heldBack_;
  AddressBook book_;
};

}  // namespace parvek
