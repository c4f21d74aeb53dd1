// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The co-op link: one TCP endpoint used in turn for listening, for the
// accepted connection and for connecting. Received bytes go to the game's
// receive side; the core sends through Send.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "core/replay/input.h"

class QTcpServer;
class QTcpSocket;

namespace parvek {

class NetworkLink : public QObject {
  Q_OBJECT

 public:
  explicit NetworkLink(QObject* parent = nullptr);
  ~NetworkLink() override;

  // Where what the partner sends (and the link's own news) goes: the game's
  // inputs.
  using Deliver = std::function<void(const Input&)>;
  void Attach(Deliver deliver) { deliver_ = std::move(deliver); }

  // Writes the bytes to the partner; false when no partner is connected.
  bool Send(const std::string& bytes);
  // Listening, connecting or connected. A link the partner has closed is no
  // longer in use.
  bool InUse() const;
  // Waiting for a guest: listening, and no guest has come yet.
  bool Listening() const;
  // Stops listening or ends the connection; what was sent is still delivered.
  void Close();

  // Starts listening on every interface; on failure, says why in Chinese.
  bool Listen(quint16 port, QString* error);
  // Starts connecting; a failure is told by linkFailed.
  void Connect(const QString& host, quint16 port);
  // Through the relay at `relayHost`:`relayPort`. OpenRoom opens a room
  // there and waits in it (roomOpened tells its code); the guest's arrival
  // counts as its knock. JoinRoom joins the room `code` and is then connected
  // as to a host. The relay's refusals come by linkFailed, in Chinese.
  void OpenRoom(const QString& relayHost, quint16 relayPort);
  void JoinRoom(const QString& relayHost, quint16 relayPort, const std::string& code);
  // While set, a guest that knocks is accepted, listening ends, and the
  // game greets it (HostAccepted); otherwise a guest is turned away.
  void TakeGuests(bool take) { takingGuests_ = take; }

  // The ports of the last Listen (the one listened on) and Connect (0 for
  // the other one).
  quint16 localPort() const { return localPort_; }
  quint16 remotePort() const { return remotePort_; }
  // This machine's address as the partner would use it: the first IPv4
  // address of an interface that is up, else the loopback address.
  static QString LocalAddress();

 signals:
  // A connect that failed, or a connection that ended, in words for the
  // player. A game running on the link is told on its own (LinkLost).
  void linkFailed(const QString& text);
  // The room opened on the relay, for the partner to join with.
  void roomOpened(const QString& code);

 private:
  void GuestKnocked();
  void RefusePending();
  void Adopt(QTcpSocket* socket);
  // Watches a connected socket for its close and its errors, and makes a
  // vanished partner show as an error within seconds.
  void Watch(QTcpSocket* socket);
  void PartnerLost(QTcpSocket* socket);
  void Drain();
  void DropSocket();
  void RelayConnect(const QString& relayHost, quint16 relayPort, const std::string& request, bool host);
  // Reads the relay's answers up to PAIRED: false while the relay has not
  // paired the link (or refused it).
  bool TakeRelayAnswers(QTcpSocket& socket);
  void Paired(QTcpSocket* socket, const std::string& early);

  Deliver deliver_;
  bool takingGuests_ = false;
  QTcpServer* server_ = nullptr;
  QPointer<QTcpSocket> socket_;
  bool lossReported_ = false;
  quint16 localPort_ = 0;
  quint16 remotePort_ = 0;
  // Through the relay: set until it pairs the link, with what it said so far.
  bool awaitingRelay_ = false;
  bool relayHost_ = false;
  std::string relayReceived_;
};

}  // namespace parvek
