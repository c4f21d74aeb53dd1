// SPDX-License-Identifier: GPL-3.0-or-later
// The real server against clients that hold on or send garbage: what is no
// request is answered 400, a connection that asks to be closed is closed
// after its answer, an idle or half-sent one after its
// time-out, a request that grows past its limit as it arrives (answered
// when its head says so), and the
// connections of one address past their cap; the server serves others
// throughout.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <vector>

#include "server_calls.h"
#include "server_process.h"
#include "store_engines.h"

namespace parvek {
namespace {

class ConnectionLimitsTest : public ::testing::Test {
 protected:
  // Each test gets a fresh server process with its own data folder, so connections left over from
  // one test cannot affect another.
  void SetUp() override {
    server_ = std::make_unique<ServerProcess>(
        QStringList{"--data-dir", QString::fromStdString((dir_.path() / "data").string())});
    ASSERT_TRUE(server_->started());
  }
  std::unique_ptr<QTcpSocket> Connect() {
    auto socket = std::make_unique<QTcpSocket>();
    // The server process chooses its own port, so the port is read back from its URL.
    socket->connectToHost("127.0.0.1", static_cast<quint16>(QUrl(server_->url()).port()));
    EXPECT_TRUE(socket->waitForConnected(10000));
    return socket;
  }
  // ProcessUntil keeps the event loop turning, which lets the socket notice the server's close and
  // reach UnconnectedState.
  static bool ClosedBy(QTcpSocket& socket, int deadlineMs) {
    return ProcessUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, deadlineMs);
  }
  // A whole request on a connection of its own is answered.
  void ExpectServed() {
    auto socket = Connect();
    socket->write("GET /health HTTP/1.1\r\nHost: t\r\n\r\n");
    QByteArray answer;
    // Each call appends whatever has arrived so far. The wait ends once the "status" key of the
    // JSON body is in.
    EXPECT_TRUE(ProcessUntil([&] { return (answer += socket->readAll()).contains("\"status\""); }, 30000)) << answer.constData();
  }

  TempDir dir_;
  std::unique_ptr<ServerProcess> server_;
};

TEST_F(ConnectionLimitsTest, AClientThatAsksIsAnsweredAndThenClosed) {
  // An HTTP/1.0 request with no keep-alive header asks to be closed without saying so.
  const std::pair<const char*, QByteArray> cases[] = {
      {"Connection: close", "GET /health HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n"},
      {"HTTP/1.0", "GET /health HTTP/1.0\r\n\r\n"},
  };
  for (const auto& [why, request] : cases) {
    auto socket = Connect();
    socket->write(request);
    QByteArray answer;
    EXPECT_TRUE(ProcessUntil([&] { return (answer += socket->readAll()).contains("\"status\""); }, 30000)) << why;
    EXPECT_TRUE(ClosedBy(*socket, 30000)) << why;
  }
}

TEST_F(ConnectionLimitsTest, WhatIsNoHttpRequestIsAnswered400AndClosed) {
  // The cases cover a line that is no request, a method with no target or version, a lower-case
  // method, a protocol other than HTTP, and bytes that are not text.
  const QByteArray cases[] = {"garbage\r\n\r\n", "GET\r\n\r\n", "get /health HTTP/1.1\r\n\r\n",
                              "GET /health SMTP/1.0\r\n\r\n", QByteArray("\x16\x03\x01\x00\xa5\x01\n", 7)};
  for (const QByteArray& request : cases) {
    auto socket = Connect();
    socket->write(request);
    QByteArray answer;
    // The 400 answer carries a JSON body, so a closing brace shows it has arrived.
    EXPECT_TRUE(ProcessUntil([&] { return (answer += socket->readAll()).contains("}"); }, 30000)) << request.toHex().constData();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 400 ")) << answer.constData();
    EXPECT_TRUE(ClosedBy(*socket, 30000)) << request.toHex().constData();
  }
  ExpectServed();
}

TEST_F(ConnectionLimitsTest, IdleAndHalfSentConnectionsEndAfterTheirTimeOut) {
  // The idle socket sends nothing at all. The half-sent one stops before the blank line that ends
  // a head.
  auto idle = Connect();
  auto halfSent = Connect();
  halfSent->write("GET /health HTTP/1.1\r\nHost: t\r\n");
  EXPECT_TRUE(ClosedBy(*idle, 60000));
  EXPECT_TRUE(ClosedBy(*halfSent, 60000));
  ExpectServed();
}

TEST_F(ConnectionLimitsTest, AHeadThatTricklesInEndsAfterItsTimeOut) {
  auto socket = Connect();
  socket->write("GET /health HTTP/1.1\r\nHost: t\r\nX-Slow: ");
  // A byte a second: never idle, never whole.
  QElapsedTimer sinceByte;
  sinceByte.start();
  EXPECT_TRUE(ProcessUntil(
      [&] {
        if (socket->state() != QAbstractSocket::ConnectedState) return true;
        // Sending a byte each second resets any idle timer. The connection can then only end
        // through a deadline on the whole head.
        if (sinceByte.elapsed() >= 1000) {
          socket->write("a");
          sinceByte.restart();
        }
        return false;
      },
      60000));
  ExpectServed();
}

TEST_F(ConnectionLimitsTest, ARequestIsCutOffAsItGrowsPastItsLimit) {
  const std::pair<const char*, QByteArray> cases[] = {
      {"a header that never ends", "GET /health HTTP/1.1\r\nHost: t\r\nX-Long: "},
      {"a body past the upload limit", "POST /scores HTTP/1.1\r\nHost: t\r\nContent-Length: 104857600\r\n\r\n"},
  };
  // The chunk size is 16 KiB, so the check below keeps at most 64 KiB waiting in the socket.
  const QByteArray chunk(16384, 'a');
  for (const auto& [why, start] : cases) {
    auto socket = Connect();
    socket->write(start);
    // At most 100 MiB: the server ends the connection long before.
    qint64 sent = 0;
    EXPECT_TRUE(ProcessUntil(
        [&] {
          if (socket->state() != QAbstractSocket::ConnectedState) return true;
          // Topping up only while little is queued keeps the loop able to see the close. Writing
          // stops at 100 MiB in case the server never cuts the connection.
          if (socket->bytesToWrite() < 4 * chunk.size() && sent < 100 * 1024 * 1024) sent += socket->write(chunk);
          return false;
        },
        60000))
        << why << ", " << sent << " bytes sent";
  }
  ExpectServed();
}

TEST_F(ConnectionLimitsTest, ARequestPastItsLimitIsAnsweredBeforeTheRestIsSent) {
  const QByteArray start = "GET /health HTTP/1.1\r\nHost: t\r\nX-Long: ";
  // The filler makes start plus padding 8189 bytes, and the closing blank line adds 4. The head is
  // then 8193 bytes, one past 8192.
  const QByteArray longHead = start + QByteArray(8192 + 1 - start.size() - 4, 'a') + "\r\n\r\n";
  // Both answers must come from the head alone: 431 for an oversized head, 413 for a body
  // announced past the upload limit.
  const std::pair<QByteArray, QByteArray> cases[] = {
      {longHead, "HTTP/1.1 431 "},
      // Only the head: the 100 MiB it announces never come.
      {"POST /scores HTTP/1.1\r\nHost: t\r\nContent-Type: application/json\r\nContent-Length: 104857600\r\n\r\n",
       "HTTP/1.1 413 "},
  };
  for (const auto& [request, status] : cases) {
    auto socket = Connect();
    socket->write(request);
    QByteArray answer;
    EXPECT_TRUE(ProcessUntil([&] { return (answer += socket->readAll()).contains("}"); }, 30000)) << status.constData();
    EXPECT_TRUE(answer.startsWith(status)) << answer.constData();
    EXPECT_TRUE(ClosedBy(*socket, 30000)) << status.constData();
  }
  ExpectServed();
}

TEST_F(ConnectionLimitsTest, OneAddressCannotHoldEveryConnection) {
  std::vector<std::unique_ptr<QTcpSocket>> held;
  for (int i = 0; i < 300; ++i) held.push_back(Connect());
  EXPECT_TRUE(ProcessUntil(
      [&] {
        return std::count_if(held.begin(), held.end(), [](const auto& s) {
                 return s->state() == QAbstractSocket::UnconnectedState;
               }) >= 300 - 256;
      },
      30000));
  // The sockets are released before ExpectServed because its check connects from the same address.
  held.clear();
  ExpectServed();
}

}  // namespace
}  // namespace parvek
