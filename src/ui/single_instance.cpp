// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTimer>

#include "ui/i18n/tr.h"

namespace parvek {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaised[] = "raised\n";
constexpr int kRetryMs = 100;
// A socket's path must fit the system's address (108 bytes with its end).
constexpr int kLongestSocketPath = 100;

// In the data folder; a folder whose path is too long for a socket gets one
// in the temporary folder, named after it.
QString SocketPath(const QString& dataDir, const QString& baseName) {
  const QString path = dataDir + "/" + baseName + ".socket";
  if (QFile::encodeName(path).size() <= kLongestSocketPath) return path;
  const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha1).toHex();
  return QDir::tempPath() + "/parvek-" + QString::fromLatin1(hash.left(16)) + ".socket";
}

// Serves events for at most `ms`, or until the loop is quit.
void Serve(QEventLoop& loop, int ms) {
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataDir, const QString& baseName)
    : socketPath_(SocketPath(dataDir, baseName)), lock_(dataDir + "/" + baseName + ".lock") {
  // A lock left by a crashed instance is taken over (QLockFile checks that
  // its process is gone); age alone never makes a lock stale.
  lock_.setStaleLockTime(0);
  anotherRuns_ = !lock_.tryLock(0) && lock_.error() == QLockFile::LockFailedError;
  if (anotherRuns_ || !lock_.isLocked()) return;
  // The lock is ours, so a socket file there is a crashed instance's.
  QLocalServer::removeServer(socketPath_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Answer(); });
  server_.listen(socketPath_);
}

void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() != kRaiseRequest) continue;
        socket->write(kRaised);
        socket->flush();
        if (raise_) raise_();
      }
    });
  }
}

bool SingleInstance::AskFirstToRaise(int ms) const {
  const QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    QEventLoop loop;
    bool raised = false;
    QObject::connect(&socket, &QLocalSocket::connected, &socket, [&socket] { socket.write(kRaiseRequest); });
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
      raised = socket.canReadLine() && socket.readLine() == kRaised;
      if (raised) loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    socket.connectToServer(socketPath_);
    Serve(loop, static_cast<int>(deadline.remainingTime()));
    if (raised) return true;
    // The first instance may still be starting: no socket yet.
    if (socket.state() == QLocalSocket::UnconnectedState && !deadline.hasExpired()) {
      QEventLoop pause;
      Serve(pause, std::min<int>(kRetryMs, static_cast<int>(deadline.remainingTime())));
    }
  }
  return false;
}

QString AlreadyRunningText() {
  return Tr(
      "Parvek 已經在執行中，但沒有回應。\n"
      "同一個資料夾只能開一個 Parvek；\n"
      "要再開一個，請加上 --data-dir 指定另一個資料夾。");
}

}  // namespace parvek
