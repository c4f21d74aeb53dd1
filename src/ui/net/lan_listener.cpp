// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/net/lan_listener.h"

#include <QNetworkDatagram>
#include <string_view>

namespace parvek {

// The clock starts before the first datagram can arrive, so every time handed to the host list
// counts from construction. A failed bind leaves the socket unbound and listening() false, while
// the ageing timer still runs over an empty list.
LanListener::LanListener(quint16 udpPort, QObject* parent) : QObject(parent) {
  clock_.start();
  connect(&socket_, &QUdpSocket::readyRead, this, &LanListener::ReadDatagrams);
  socket_.bind(QHostAddress::AnyIPv4, udpPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
  // Every half second the list is asked to drop hosts it judges silent; how long a host may stay
  // quiet is up to LanHostList::Forget, not this timer.
  ageing_.setInterval(500);
  connect(&ageing_, &QTimer::timeout, this, &LanListener::ForgetSilentHosts);
  ageing_.start();
}

// Drains every queued datagram in one pass and emits hostsChanged at most once for the batch, and
// only when Heard reported a change for at least one announcement.
void LanListener::ReadDatagrams() {
  bool changed = false;
  while (socket_.hasPendingDatagrams()) {
    // Read whole: a datagram cut to a size could pass for a shorter one.
    const QNetworkDatagram datagram = socket_.receiveDatagram();
    const QByteArray bytes = datagram.data();
    const auto announcement =
        DecodeLanAnnouncement(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // A datagram that does not decode as an announcement is dropped without touching the list.
    if (!announcement) continue;
    changed |= hosts_.Heard(datagram.senderAddress().toString().toStdString(), *announcement, clock_.elapsed());
  }
  if (changed) emit hostsChanged();
}

void LanListener::ForgetSilentHosts() {
  if (hosts_.Forget(clock_.elapsed())) emit hostsChanged();
}

}  // namespace parvek
