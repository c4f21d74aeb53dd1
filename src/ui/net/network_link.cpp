// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/net/network_link.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <string_view>

#include "common/socket_timeouts.h"
#include "core/net/relay_hello.h"
#include "ui/i18n/tr.h"
#include "ui/net/relay_texts.h"

namespace parvek {
namespace {

QString ListenErrorText(QAbstractSocket::SocketError error, quint16 port) {
  switch (error) {
    case QAbstractSocket::AddressInUseError: return Tr("連線Port %1已經被其他程式使用.").arg(port);
    case QAbstractSocket::SocketAccessError: return Tr("沒有權限使用連線Port %1.").arg(port);
    default: return Tr("無法在連線Port %1等待連線.").arg(port);
  }
}

QString ConnectErrorText(QAbstractSocket::SocketError error, const QString& host) {
  switch (error) {
    case QAbstractSocket::HostNotFoundError: return Tr("找不到主機 %1.").arg(host);
    case QAbstractSocket::ConnectionRefusedError: return Tr("主機 %1 拒絕連線.").arg(host);
    default: return Tr("無法連接主機 %1.").arg(host);
  }
}

}  // namespace

NetworkLink::NetworkLink(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, &NetworkLink::GuestKnocked);
}

NetworkLink::~NetworkLink() = default;

bool NetworkLink::Send(const std::string& bytes) {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
  if (socket_->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    return false;
  socket_->flush();
  return true;
}

bool NetworkLink::InUse() const {
  return server_->isListening() || (socket_ && socket_->state() != QAbstractSocket::UnconnectedState);
}

bool NetworkLink::Listening() const { return server_->isListening(); }

void NetworkLink::Close() {
  awaitingRelay_ = false;
  server_->close();
  DropSocket();
}

void NetworkLink::DropSocket() {
  if (!socket_) return;
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  socket->disconnect(this);
  // What is still buffered goes out before the connection ends; the object
  // goes once it has, never while one of its own signals is being served.
  connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  if (socket->state() == QAbstractSocket::ConnectedState) {
    socket->disconnectFromHost();
  } else {
    socket->abort();
    socket->deleteLater();
  }
}

bool NetworkLink::Listen(quint16 port, QString* error) {
  Close();
  localPort_ = port;
  remotePort_ = 0;
  if (!server_->listen(QHostAddress::Any, port)) {
    if (error) *error = ListenErrorText(server_->serverError(), port);
    return false;
  }
  // Port 0 lets the system choose; the partner needs the one it chose.
  localPort_ = server_->serverPort();
  return true;
}

void NetworkLink::Connect(const QString& host, quint16 port) {
  Close();
  localPort_ = 0;
  remotePort_ = port;
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  auto reached = std::make_shared<bool>(false);
  connect(socket, &QAbstractSocket::connected, this, [this, socket, reached] {
    *reached = true;
    Watch(socket);
  });
  connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket, host, reached](QAbstractSocket::SocketError error) {
    // A connection that ends later is reported by Watch.
    if (socket == socket_ && !*reached) emit linkFailed(ConnectErrorText(error, host));
  });
  socket->connectToHost(host, port);
}

void NetworkLink::OpenRoom(const QString& relayHost, quint16 relayPort) {
  RelayConnect(relayHost, relayPort, RelayRequestLine({RelayRequest::Kind::Open, {}}), true);
}

void NetworkLink::JoinRoom(const QString& relayHost, quint16 relayPort, const std::string& code) {
  RelayConnect(relayHost, relayPort, RelayRequestLine({RelayRequest::Kind::Join, code}), false);
}

void NetworkLink::RelayConnect(const QString& relayHost, quint16 relayPort, const std::string& request, bool host) {
  Close();
  localPort_ = 0;
  remotePort_ = relayPort;
  awaitingRelay_ = true;
  relayHost_ = host;
  relayReceived_.clear();
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QAbstractSocket::connected, this, [socket, request] {
    // The relay's own keepalive finds a vanished partner; this finds a
    // vanished relay, and a host waiting in its room.
    SetVanishedPartnerTimeouts(socket->socketDescriptor());
    socket->write(request.data(), static_cast<qint64>(request.size()));
  });
  connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket, relayHost](QAbstractSocket::SocketError error) {
    // Once paired, Watch reports the end.
    if (socket != socket_ || !awaitingRelay_) return;
    emit linkFailed(socket->state() == QAbstractSocket::ConnectedState || error == QAbstractSocket::RemoteHostClosedError
                        ? RelayLostText()
                        : ConnectErrorText(error, relayHost));
    DropSocket();
  });
  socket->connectToHost(relayHost, relayPort);
}

bool NetworkLink::TakeRelayAnswers(QTcpSocket& socket) {
  const QByteArray bytes = socket.readAll();
  relayReceived_.append(bytes.constData(), static_cast<size_t>(bytes.size()));
  for (;;) {
    const RelayAnswerRead read = ReadRelayAnswer(relayReceived_);
    if (read.outcome == RelayAnswerRead::Outcome::Incomplete) return false;
    if (read.outcome == RelayAnswerRead::Outcome::Garbage) {
      emit linkFailed(RelayGarbageText());
      DropSocket();
      return false;
    }
    const RelayAnswer& answer = read.answer;
    const std::string rest = relayReceived_.substr(read.consumed);
    relayReceived_ = rest;
    switch (answer.kind) {
      case RelayAnswer::Kind::Room: emit roomOpened(QString::fromStdString(answer.code)); break;
      case RelayAnswer::Kind::Refused:
        emit linkFailed(RelayRefusalText(answer.refusal));
        DropSocket();
        return false;
      case RelayAnswer::Kind::Paired:
        Paired(&socket, rest);
        return true;
    }
  }
}

void NetworkLink::Paired(QTcpSocket* socket, const std::string& early) {
  awaitingRelay_ = false;
  relayReceived_.clear();
  Watch(socket);
  if (deliver_ && !early.empty()) deliver_({.kind = InputKind::DataArrival, .bytes = early});
  if (!relayHost_) return;
  // The guest has knocked. The host greets it after this read, as it does a
  // guest that knocks at its own port.
  QMetaObject::invokeMethod(
      this,
      [this, guest = QPointer<QTcpSocket>(socket)] {
        if (!guest || guest != socket_) return;
        if (!takingGuests_ || !deliver_) return DropSocket();
        deliver_({.kind = InputKind::HostAccepted});
      },
      Qt::QueuedConnection);
}

void NetworkLink::GuestKnocked() {
  if (!takingGuests_ || !deliver_ || !server_->isListening()) return RefusePending();
  QTcpSocket* guest = server_->nextPendingConnection();
  // Listening ends with the first guest; anyone knocking with it is refused.
  server_->close();
  RefusePending();
  if (!guest) return;
  DropSocket();
  guest->setParent(this);
  Adopt(guest);
  Watch(guest);
  deliver_({.kind = InputKind::HostAccepted});
}

void NetworkLink::RefusePending() {
  while (QTcpSocket* refused = server_->nextPendingConnection()) {
    refused->abort();
    refused->deleteLater();
  }
}

void NetworkLink::Adopt(QTcpSocket* socket) {
  socket_ = socket;
  lossReported_ = false;
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connect(socket, &QIODevice::readyRead, this, &NetworkLink::Drain);
}

void NetworkLink::Watch(QTcpSocket* socket) {
  SetVanishedPartnerTimeouts(socket->socketDescriptor());
  connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { PartnerLost(socket); });
  connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket] { PartnerLost(socket); });
}

void NetworkLink::PartnerLost(QTcpSocket* socket) {
  // One loss brings an error and a close; a socket already let go (Close)
  // is no loss at all.
  if (socket != socket_ || lossReported_) return;
  lossReported_ = true;
  emit linkFailed(Tr("連線已經中斷."));
  // The game's fall-back opens a message box, which must not run inside the
  // socket's own signal.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (deliver_) deliver_({.kind = InputKind::LinkLost});
      },
      Qt::QueuedConnection);
}

void NetworkLink::Drain() {
  // The socket does not signal new bytes again while this runs, and the
  // messages handled here serve events: read until nothing is left.
  const QPointer<QTcpSocket> socket = socket_;
  if (socket && awaitingRelay_ && !TakeRelayAnswers(*socket)) return;
  while (socket && deliver_ && socket->bytesAvailable() > 0) {
    const QByteArray bytes = socket->readAll();
    deliver_({.kind = InputKind::DataArrival, .bytes = bytes.toStdString()});
  }
}

QString NetworkLink::LocalAddress() {
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    const auto flags = nic.flags();
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
        (flags & QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) return entry.ip().toString();
    }
  }
  return QHostAddress(QHostAddress::LocalHost).toString();
}

}  // namespace parvek
