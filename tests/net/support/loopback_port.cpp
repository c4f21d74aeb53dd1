/*
 * Passes each port call on to TestPort and a real NetworkLink while recording what a test checks:
 * sent text, timed partner cursor moves, the board's state and a yield count. A pending cut drops
 * the link when text with its prefix is sent, either before or after the send.
 * ShowConnectionDialog blocks in a nested event loop until CloseConnectionDialog or End quits it.
 */
#include "net/support/loopback_port.h"

#include <QDateTime>
#include <QEventLoop>
#include <utility>

#include "game.h"
#include "net/link_commands.h"
#include "ui/net/network_link.h"

namespace parvek {

LoopbackPort::LoopbackPort(NetworkLink& link, Game& game) : link_(link), game_(game) {}

void LoopbackPort::End() {
  waits_.EndAll();
  link_.Close();
  if (dialog_) dialog_->quit();
}

quint16 LoopbackPort::ListeningPort() const { return link_.localPort(); }

double LoopbackPort::Now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

void LoopbackPort::YieldOnce() {
  ++yields;
  waits_.YieldOnce();
}

void LoopbackPort::WaitYielding(int16_t ms) {
  ++yields;
  waits_.WaitYielding(ms);
}

void LoopbackPort::DrawMjCard() {
  TestPort::DrawMjCard();
  if (onDrawMjCard) onDrawMjCard();
}

void LoopbackPort::SetBoardEnabled(bool enabled) {
  TestPort::SetBoardEnabled(enabled);
  boardEnabled = enabled;
}

void LoopbackPort::MovePartnerCursor(int16_t left, int16_t top) { cursorMoves.push_back({Clock::now(), left, top}); }

bool LoopbackPort::SendText(const std::string& bytes) {
  const bool cutHere = cut && bytes.starts_with(cut->prefix);
  if (cutHere && cut->beforeSending) CutNow();
  if (!link_.Send(bytes)) return false;
  sent.push_back(bytes);
  // When the cut ran before sending, CutNow has already cleared cut, so this check keeps one
  // prefix from cutting twice.
  if (cutHere && cut) CutNow();
  return true;
}

void LoopbackPort::CutNow() {
  // The callback is moved out before cut is reset, because the reset destroys it. A send made
  // inside the callback then finds no cut.
  const std::function<void()> vanish = std::move(cut->vanish);
  cut.reset();
  if (vanish)
    vanish();
  else
    link_.Close();
}

bool LoopbackPort::IsLinkOpen() { return link_.InUse(); }

void LoopbackPort::CloseLink() { link_.Close(); }

bool LoopbackPort::OpenLink() {
  if (!game_.session.isHost) {
    link_.Connect(QString::fromStdString(hostAddress), hostPort);
    return true;
  }
  link_.TakeGuests(true);
  QString error;
  if (link_.Listen(listenPort, &error)) return true;
  ShowMessageBox(error.toStdString(), "Chat", MessageIcon::Exclamation);
  return false;
}

void LoopbackPort::ShowConnectionDialog() {
  TestPort::ShowConnectionDialog();
  if (waits_.ended() || !OpenLink()) return;
  QEventLoop loop;
  // Cleared after exec returns, so End and CloseConnectionDialog never quit a loop that has left
  // the stack.
  dialog_ = &loop;
  loop.exec();
  dialog_ = nullptr;
}

void LoopbackPort::CloseConnectionDialog() {
  TestPort::CloseConnectionDialog();
  if (dialog_) dialog_->quit();
}

void LoopbackPort::StartGuestGame() {
  TestPort::StartGuestGame();
  QMetaObject::invokeMethod(
      &link_,
      [this] {
        if (!waits_.ended()) RunGuestGame(game_);
      },
      Qt::QueuedConnection);
}

}  // namespace parvek
