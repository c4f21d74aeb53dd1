// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guest's ear on the local network: reads the hosts' announcements on
// the announcement port into a LanHostList, ignores every other datagram,
// and ages the list out. Several games on one machine can listen at once.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include "core/net/lan_hosts.h"

namespace parvek {

class LanListener : public QObject {
  Q_OBJECT

 public:
  explicit LanListener(quint16 udpPort = kLanAnnouncementPort, QObject* parent = nullptr);

  // False when the port could not be bound: the list then stays empty.
  bool listening() const { return socket_.state() == QAbstractSocket::BoundState; }
  const LanHostList& hosts() const { return hosts_; }

 signals:
  // A host came, went, or changed its name or difficulty.
  void hostsChanged();

 private:
  void ReadDatagrams();
  void ForgetSilentHosts();

  QUdpSocket socket_;
  QTimer ageing_;
  QElapsedTimer clock_;
  LanHostList hosts_;
};

}  // namespace parvek
