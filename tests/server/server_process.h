// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real parvek-leaderboard, started for a test on a free loopback port.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace parvek {

class ServerProcess {
 public:
  // Starts the server with `arguments` (--listen 127.0.0.1 --port 0
  // --relay-port 0 added)
  // and waits until it says which port it took; through `wrapper` (a
  // command that ends by running the rest of its arguments) when one is given.
  explicit ServerProcess(const QStringList& arguments, const QStringList& wrapper = {});
  ~ServerProcess();

  bool started() const { return port_ != 0; }
  QString url() const;
  // SIGTERM, then waits for the end; the exit code, or -1 on a crash.
  int Stop();
  // Everything the server has written to its standard output so far.
  QString Output();
  // Waits until the output matches `pattern`: its first capture, or empty
  // when the server said nothing more for 10 s.
  QString WaitFor(const QRegularExpression& pattern);

 private:
  QProcess process_;
  QByteArray output_;
  quint16 port_ = 0;
};

}  // namespace parvek
