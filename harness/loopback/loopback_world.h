// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording test world that plays over a real link: real waits on the
// thread's event loop, sends through a NetworkLink, and a connection dialog
// stand-in that hands the core the form a player would fill in, then listens
// (host) or connects to the host on loopback (guest) and stays open until the
// core closes it. Like the real dialog, a listening
// host can announce itself on the local network, and a guest can hear it.
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/replay/input.h"
#include "core/replay/replay_file.h"
#include "harness/test_world.h"
#include "ui/common/event_waits.h"
#include "ui/net/lan_announcer.h"
#include "ui/net/lan_listener.h"

class QEventLoop;

namespace parvek {

struct Game;
class NetworkLink;

class LoopbackWorld : public TestWorld {
 public:
  using Clock = std::chrono::steady_clock;

  // Cuts the link at the first send whose text starts with `prefix`: just
  // before it (the send fails) or right after it has gone out. With `vanish`
  // set, the partner vanishes instead: `vanish` runs and the link stays open.
  struct Cut {
    std::string prefix;
    bool beforeSending = true;
    std::function<void()> vanish = {};
  };

  struct CursorMove {
    Clock::time_point at;
    int16_t left, top;
  };

  LoopbackWorld(NetworkLink& link, Game& game);

  // Where the guest's dialog connects to, and the port the host's listens
  // on (0: one the system chooses).
  std::string hostAddress = "127.0.0.1";
  quint16 hostPort = 0;
  quint16 listenPort = 0;
  // Through a relay instead, when its port is set: the host opens a room
  // (its code lands in roomCode), the guest joins roomCode.
  std::string relayAddress = "127.0.0.1";
  quint16 relayPort = 0;
  std::string roomCode;
  std::optional<Cut> cut;
  // Whether the host announces itself while it listens.
  bool announceOnLan = false;
  // The hosts a guest hears, once a test has it listen.
  std::unique_ptr<LanListener> lanListener;
  // Whether the board takes presses, as the window's board surface would.
  bool boardEnabled = false;
  std::vector<CursorMove> cursorMoves;
  // Runs after every board redraw; benchmarks watch the guest's board with it.
  std::function<void()> onDrawMjCard;
  // Where the link's news, the dialog's form and a queued guest's game go:
  // the game's recording point.
  std::function<InputOutcome(const Input&)> deliver;
  // The replay of each game this side finished.
  std::vector<Replay> replays;

  // The port the host's dialog listens on; 0 before it does.
  quint16 ListeningPort() const;
  // Ends every wait, the dialog and the link: no game starts from now on.
  void End();

  uint32_t TickCount() override { return waits_.Tick(); }
  double Now() override;
  void YieldOnce() override;
  void WaitYielding(int16_t ms) override;
  void DrawMjCard() override;
  void SetBoardEnabled(bool enabled) override;
  void MovePartnerCursor(int16_t left, int16_t top) override;
  bool SendText(const std::string& bytes) override;
  bool IsLinkOpen() override;
  void CloseLink() override;
  void ShowConnectionDialog() override;
  void CloseConnectionDialog() override;
  void StartGuestGame() override;

 private:
  // Listens (host) or connects (guest); false when listening failed.
  bool OpenLink();
  void CutNow();

  NetworkLink& link_;
  Game& game_;
  EventWaits waits_;
  LanAnnouncer announcer_;
  QEventLoop* dialog_ = nullptr;
};

}  // namespace parvek
