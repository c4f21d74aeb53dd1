// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_process.h"

#include <QRegularExpression>

namespace parvek {

ServerProcess::ServerProcess(const QStringList& arguments, const QStringList& wrapper) {
  // Standard error goes straight to the test's own, while standard output stays readable for
  // WaitFor and Output.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The wrapper comes first, so its program is what gets started when one is given. Port 0 for
  // both listeners lets the server take free ports, and it prints the one it took.
  const QStringList command = wrapper +
                              QStringList{PARVEK_LEADERBOARD_BIN, "--listen", "127.0.0.1", "--port", "0", "--relay-port", "0"} +
                              arguments;
  process_.start(command.first(), command.mid(1));
  // If that line never appears, WaitFor returns empty, toUInt gives 0 and started() is false.
  port_ = static_cast<quint16>(WaitFor(QRegularExpression("listening on port (\\d+)")).toUInt());
}

QString ServerProcess::WaitFor(const QRegularExpression& pattern) {
  for (;;) {
    // The whole output so far is matched on each pass, so a pattern that matched earlier text
    // matches again at once.
    const auto m = pattern.match(QString::fromUtf8(output_));
    if (m.hasMatch()) return m.captured(1);
    if (!process_.waitForReadyRead(10000)) return {};
    output_ += process_.readAllStandardOutput();
  }
}

ServerProcess::~ServerProcess() {
  if (process_.state() != QProcess::NotRunning) Stop();
}

QString ServerProcess::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

int ServerProcess::Stop() {
  process_.terminate();
  // A server still running after 10 s is killed. That gives a crash exit, which Stop reports as
  // -1.
  if (!process_.waitForFinished(10000)) process_.kill();
  output_ += process_.readAllStandardOutput();
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QString ServerProcess::Output() {
  output_ += process_.readAllStandardOutput();
  return QString::fromUtf8(output_);
}

}  // namespace parvek
