// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's voice on the local network: while it waits for a partner, a
// broadcast of its announcement once a second on every interface that can
// broadcast (a directed broadcast crosses a bridge or a home router's LAN
// side, and is looped back to games on the same machine).
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include "core/net/lan_announcement.h"

namespace parvek {

struct Game;
class NetworkLink;

class LanAnnouncer : public QObject {
 public:
  explicit LanAnnouncer(quint16 udpPort = kLanAnnouncementPort, QObject* parent = nullptr);

  // Announces the player's name, the difficulty and the port `link` listens
  // on, at once and then every second for as long as `link` waits for a
  // guest; the first time it does not, announcing stops for good.
  void Start(const Game& g, const NetworkLink& link);
  void Stop();
  bool announcing() const { return timer_.isActive(); }

 private:
  void AnnounceOnce();

  quint16 udpPort_;
  QUdpSocket socket_;
  QTimer timer_;
  QByteArray datagram_;
  const NetworkLink* link_ = nullptr;
};

}  // namespace parvek
