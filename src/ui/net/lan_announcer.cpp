#include "ui/net/lan_announcer.h"

#include <QNetworkInterface>
#include <utility>

namespace parvek {

LanAnnouncer::LanAnnouncer(quint16 udpPort, QObject* parent) : QObject(parent), udpPort_(udpPort) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &LanAnnouncer::AnnounceOnce);
}

void LanAnnouncer::Start(const LanAnnouncement& announcement, std::function<bool()> waiting) {
  const std::string datagram = EncodeLanAnnouncement(announcement);
  datagram_ = QByteArray(datagram.data(), static_cast<qsizetype>(datagram.size()));
  waiting_ = std::move(waiting);
  timer_.start();
  AnnounceOnce();
}

void LanAnnouncer::Stop() { timer_.stop(); }

void LanAnnouncer::AnnounceOnce() {
  if (!waiting_ || !waiting_()) return Stop();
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
