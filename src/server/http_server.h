// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The API on GNU libmicrohttpd: its thread reads requests within their
// limits as the bytes arrive (a head of 8 KiB, a body no larger than an
// upload, time-outs, connections in all and per client address), and hands
// each whole request to this object's thread, where it goes through Route
// and is logged. A new connection waits at the door until its first line
// is there: what is no HTTP request is answered 400 here, as the library
// would only close it.
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>

#include "server/http_routes.h"

class QSocketNotifier;
struct MHD_Daemon;
struct MHD_Connection;

namespace parvek {

struct Exchange;

class LeaderboardHttpServer : public QObject {
 public:
  // `log` receives one line per request; null logs nothing.
  LeaderboardHttpServer(LeaderboardService& service, bool trustForwardedFor, std::FILE* log);
  ~LeaderboardHttpServer() override;

  // The port listened on, or nothing when it cannot be taken.
  std::optional<quint16> Listen(const QHostAddress& address, quint16 port);

  // Takes no more connections, answers every request that has come in, and
  // calls `done` once every request handed over is answered; clients still
  // sending are waited for a few seconds at most.
  void Stop(std::function<void()> done);

  // A connection just accepted.
  void Arrived(int socket);

  // libmicrohttpd's calls, on its thread: a request line has come in, more
  // of the request has, the request has ended (answered or not).
  void Connected(MHD_Connection* connection, void** context);
  void Disconnected(void* context);
  Exchange* Began(const char* target);
  int Received(MHD_Connection* connection, Exchange& exchange, const char* method, const char* version,
               const char* data, size_t* size);
  void Ended(MHD_Connection* connection, Exchange* exchange);

 private:
  void Serve(MHD_Connection* connection, Exchange& exchange);
  QString ClientOf(MHD_Connection* connection) const;
  void Log(const Exchange& exchange, const Reply& reply) const;
  // Queues the answer; a refusal is logged here and ends the connection.
  int Send(MHD_Connection* connection, const Exchange& exchange, const Reply& reply, bool refusal);
  // Takes no more connections and ends those still at the door.
  void CloseDoor();
  // Closes the door and stops the daemon.
  void Shut();
  // A connection at the door: its first bytes have come, or time has passed.
  void Look(int socket);
  void Sweep();
  // Ends the connections whose request has not come in whole in time.
  void EndLate();
  // When `connection`'s next request must be in whole: from now on, or never
  // (while one is being answered).
  void Due(MHD_Connection* connection, bool fromNow);
  // The connection goes from the door, still open.
  void Leave(int socket);
  // Answers a connection whose first line is no request, and closes it.
  void Refuse(int socket);

  struct AtTheDoor {
    QSocketNotifier* readable;
    QHostAddress address;
    QElapsedTimer since;
  };

  LeaderboardService& service_;
  bool trustForwardedFor_;
  std::FILE* log_;
  MHD_Daemon* daemon_ = nullptr;
  QTcpServer* listener_ = nullptr;
  QHash<int, AtTheDoor> door_;
  QHash<QHostAddress, int> doorPerAddress_;
  QTimer sweep_;
  struct Watched;
  // The daemon's connections, shared with its thread.
  std::mutex watchedMutex_;
  QSet<Watched*> watched_;
  bool stopping_ = false;
  // Requests whose request line has come in and whose answer is not yet out.
  std::atomic<int> open_{0};
  // Requests handed to this object's thread and not yet answered.
  std::atomic<int> waiting_{0};
};

}  // namespace parvek
