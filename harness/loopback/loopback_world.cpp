// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness/loopback/loopback_world.h"

#include <QDateTime>
#include <QEventLoop>
#include <utility>

#include "core/game.h"
#include "core/net/link_commands.h"
#include "ui/net/network_link.h"

namespace parvek {

LoopbackWorld::LoopbackWorld(NetworkLink& link, Game& game) : link_(link), game_(game) {
  // The room code is stored in this side's thread when the link reports the room; OpenCoopGame
  // polls for it through Call.
  QObject::connect(&link_, &NetworkLink::roomOpened, &link_, [this](const QString& code) { roomCode = code.toStdString(); });
}

void LoopbackWorld::End() {
  // Waits are ended first so nested loops return. Then the link is closed, and finally the dialog
  // loop is quit so ShowConnectionDialog returns.
  waits_.EndAll();
  link_.Close();
  if (dialog_) dialog_->quit();
}

quint16 LoopbackWorld::ListeningPort() const { return link_.localPort(); }

// Seconds since the epoch, with millisecond resolution.
double LoopbackWorld::Now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

void LoopbackWorld::YieldOnce() {
  ++yields;
  waits_.YieldOnce();
}

void LoopbackWorld::WaitYielding(int16_t ms) {
  ++yields;
  waits_.WaitYielding(ms);
}

void LoopbackWorld::DrawMjCard() {
  TestWorld::DrawMjCard();
  if (onDrawMjCard) onDrawMjCard();
}

void LoopbackWorld::SetBoardEnabled(bool enabled) {
  TestWorld::SetBoardEnabled(enabled);
  boardEnabled = enabled;
}

// Each partner cursor move is kept with the time it arrived.
void LoopbackWorld::MovePartnerCursor(int16_t left, int16_t top) { cursorMoves.push_back({Clock::now(), left, top}); }

bool LoopbackWorld::SendText(const std::string& bytes) {
  // The match is decided before sending. CutNow clears `cut`, so it strikes at most once. When it
  // cuts before sending, `cut` is already empty at the second check. The after-send cut therefore
  // happens only with `beforeSending` false and a successful send.
  const bool cutHere = cut && bytes.starts_with(cut->prefix);
  if (cutHere && cut->beforeSending) CutNow();
  if (!link_.Send(bytes)) return false;
  sent.push_back(bytes);
  if (cutHere && cut) CutNow();
  return true;
}

void LoopbackWorld::CutNow() {
  // The cut is taken out and cleared before `vanish` runs, so a send made inside `vanish` cannot
  // trigger it again.
  const std::function<void()> vanish = std::move(cut->vanish);
  cut.reset();
  if (vanish)
    vanish();
  else
    link_.Close();
}

bool LoopbackWorld::IsLinkOpen() { return link_.InUse(); }

void LoopbackWorld::CloseLink() { link_.Close(); }

bool LoopbackWorld::OpenLink() {
  // The name box holds the player's name; a player without one types one. A
  // host's address box is greyed but holds an address. Port 0, the system's
  // choice, is no port a player can type: the form says the default one.
  const std::string name = game_.player1.name.empty() ? "玩家" : game_.player1.name;
  // The relay port wins. Otherwise a host listens on `listenPort` and a guest connects to
  // `hostPort`. For example, a host with `listenPort` 0 shows `kDefaultPort` in the form but still
  // listens on port 0.
  const quint16 port = relayPort != 0 ? relayPort : game_.session.isHost ? listenPort : hostPort;
  const ConnectionForm form{name, relayPort != 0 ? relayAddress : hostAddress,
                            std::to_string(port != 0 ? port : kDefaultPort)};
  const ConnectionAnswer answer = deliver({.kind = InputKind::ConnectionForm, .form = form}).connection;
  // The core answers the form; on Refuse, nothing is opened.
  if (answer.step == ConnectionStep::Refuse) return false;
  if (relayPort != 0) {
    link_.TakeGuests(game_.session.isHost);
    if (game_.session.isHost) {
      // Cleared so a waiting test sees only the new room's code.
      roomCode.clear();
      link_.OpenRoom(QString::fromStdString(relayAddress), relayPort);
    } else {
      link_.JoinRoom(QString::fromStdString(relayAddress), relayPort, roomCode);
    }
    return true;
  }
  if (!game_.session.isHost) {
    link_.Connect(QString::fromStdString(hostAddress), hostPort);
    return true;
  }
  link_.TakeGuests(true);
  QString error;
  if (link_.Listen(listenPort, &error)) {
    if (announceOnLan) announcer_.Start(game_, link_);
    return true;
  }
  // A failed listen is shown in a message box, and the dialog then stays closed.
  ShowMessageBox(error.toStdString(), "Chat", MessageIcon::Exclamation);
  return false;
}

void LoopbackWorld::ShowConnectionDialog() {
  TestWorld::ShowConnectionDialog();
  // After End, no link is opened. Otherwise the loop runs until CloseConnectionDialog or End quits
  // it.
  if (waits_.ended() || !OpenLink()) return;
  QEventLoop loop;
  dialog_ = &loop;
  loop.exec();
  dialog_ = nullptr;
}

void LoopbackWorld::CloseConnectionDialog() {
  TestWorld::CloseConnectionDialog();
  if (dialog_) dialog_->quit();
}

void LoopbackWorld::StartGuestGame() {
  TestWorld::StartGuestGame();
  // Queued, so the guest's game is delivered after StartGuestGame has returned. It is checked
  // against `ended` in case End ran in between.
  QMetaObject::invokeMethod(
      &link_,
      [this] {
        if (!waits_.ended()) deliver({.kind = InputKind::GuestGame});
      },
      Qt::QueuedConnection);
}

}  // namespace parvek
