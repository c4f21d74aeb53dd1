// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/net/lan_announcer.h"

#include <QNetworkInterface>

#include "core/game.h"
#include "ui/net/network_link.h"

namespace parvek {

// Once started, the timer fires every second and each tick sends one round of announcements.
LanAnnouncer::LanAnnouncer(quint16 udpPort, QObject* parent) : QObject(parent), udpPort_(udpPort) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &LanAnnouncer::AnnounceOnce);
}

// The name, difficulty and listening port are encoded once here; later ticks resend the same
// bytes, so changes after Start are not announced.
void LanAnnouncer::Start(const Game& g, const NetworkLink& link) {
  const std::string datagram = EncodeLanAnnouncement({g.player1.name, g.session.difficulty, link.localPort()});
  datagram_ = QByteArray(datagram.data(), static_cast<qsizetype>(datagram.size()));
  link_ = &link;
  timer_.start();
  // Sends the first round at once instead of waiting a second.
  AnnounceOnce();
}

void LanAnnouncer::Stop() { timer_.stop(); }

void LanAnnouncer::AnnounceOnce() {
  // Announcing stops by itself once there is no link or the link no longer listens.
  if (!link_ || !link_->Listening()) return Stop();
  // Only interfaces that are up, running and able to broadcast are used; each of their IPv4
  // addresses that has a broadcast address gets one datagram to udpPort_.
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    const auto flags = nic.flags();
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
        !(flags & QNetworkInterface::CanBroadcast))
      continue;
    for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
      // A failed send (an interface going down) is tried again next second.
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.broadcast().isNull())
        socket_.writeDatagram(datagram_, entry.broadcast(), udpPort_);
    }
  }
}

}  // namespace parvek
