// SPDX-License-Identifier: GPL-3.0-or-later
// The real parvek-leaderboard relays co-op games on a port of its own beside
// its HTTP side, logs each room on its standard output, and relays nothing
// with --no-relay.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/net/relay_hello.h"
#include "relay_client.h"
#include "server_process.h"

namespace parvek {
namespace {

TEST(RelayProcessTest, TheServerRelaysARoomAndLogsIt) {
  QTemporaryDir dir;
  ServerProcess server({"--data-dir", dir.path()});
  ASSERT_TRUE(server.started());
  const auto port = static_cast<uint16_t>(server.WaitFor(QRegularExpression("relaying co-op games on port (\\d+)")).toUInt());
  ASSERT_NE(port, 0) << server.Output().toStdString();
  {
    RelayClient host(port), guest(port);
    const std::string code = host.Open();
    ASSERT_EQ(guest.Join(code), RelayAnswerLine({RelayAnswer::Kind::Paired, {}, {}}));
    ASSERT_EQ(host.Line(), RelayAnswerLine({RelayAnswer::Kind::Paired, {}, {}}));
    ASSERT_TRUE(guest.Send("Connection,0,x,,*&^"));
    EXPECT_EQ(host.Bytes(19), "Connection,0,x,,*&^");
    host.Close();
    EXPECT_TRUE(guest.Ended());
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_TRUE(server.Output().contains(QString::fromStdString(" room " + code + " opened host 127.0.0.1 ")))
        << server.Output().toStdString();
  }
}

TEST(RelayProcessTest, NoRelayListensOnNoRelayPort) {
  QTemporaryDir dir;
  ServerProcess server({"--data-dir", dir.path(), "--no-relay"});
  ASSERT_TRUE(server.started());
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_FALSE(server.Output().contains("relaying")) << server.Output().toStdString();
}

}  // namespace
}  // namespace parvek
