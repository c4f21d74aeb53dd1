// SPDX-License-Identifier: GPL-3.0-or-later
// The server's command line.
#include "server/server_options.h"

#include <gtest/gtest.h>

namespace parvek {
namespace {

TEST(ServerOptionsTest, DefaultsServeASmallGroupFromTheDataFolder) {
  // With no arguments, the second parameter becomes the data folder unchanged.
  const ParsedOptions p = ParseServerOptions({}, "/d");
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->port, 8080);
  EXPECT_EQ(p.options->address, QHostAddress(QHostAddress::Any));
  EXPECT_EQ(p.options->dataDir, "/d");
  EXPECT_TRUE(p.options->databaseUrl.isEmpty());
  EXPECT_EQ(p.options->uploadsPerMinute, 10);
  EXPECT_FALSE(p.options->trustForwardedFor);
  EXPECT_FALSE(p.options->requireReplay);
}

TEST(ServerOptionsTest, ReadsEveryOption) {
  // Both "--opt value" and "--opt=value" forms appear. A port of 0 and an upload rate of 0 are
  // accepted as values.
  const ParsedOptions p =
      ParseServerOptions({"--port", "0", "--listen=127.0.0.1", "--data-dir", "/srv/lb", "--database",
                          "postgresql://u:p@db/scores", "--uploads-per-minute", "0", "--trust-forwarded-for",
                          "--require-replay"},
                         "/d");
  ASSERT_TRUE(p.options) << p.message.toStdString();
  EXPECT_EQ(p.options->port, 0);
  EXPECT_EQ(p.options->address, QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(p.options->dataDir, "/srv/lb");
  EXPECT_EQ(p.options->databaseUrl, "postgresql://u:p@db/scores");
  EXPECT_EQ(p.options->uploadsPerMinute, 0);
  EXPECT_TRUE(p.options->trustForwardedFor);
  EXPECT_TRUE(p.options->requireReplay);
}

TEST(ServerOptionsTest, ReadsTheRelaysOptions) {
  // The relay is on by default, on port 13968, and a room waits 600 s.
  const ParsedOptions defaults = ParseServerOptions({}, "/d");
  ASSERT_TRUE(defaults.options);
  EXPECT_TRUE(defaults.options->relay);
  EXPECT_EQ(defaults.options->relayPort, 13968);
  EXPECT_EQ(defaults.options->relayLimits.wait, std::chrono::seconds(600));

  const ParsedOptions p = ParseServerOptions(
      {"--relay-port", "0", "--relay-rooms", "50", "--relay-rooms-per-address", "2", "--relay-bytes-per-second", "0",
       "--relay-idle-seconds", "30", "--relay-wait-seconds", "60", "--relay-failed-joins", "5"},
      "/d");
  ASSERT_TRUE(p.options) << p.message.toStdString();
  const RelayLimits& limits = p.options->relayLimits;
  EXPECT_EQ(p.options->relayPort, 0);
  EXPECT_EQ(limits.rooms, 50);
  EXPECT_EQ(limits.roomsPerAddress, 2);
  EXPECT_EQ(limits.bytesPerSecond, 0);
  EXPECT_EQ(limits.idle, std::chrono::seconds(30));
  EXPECT_EQ(limits.wait, std::chrono::seconds(60));
  EXPECT_EQ(limits.failedJoinsPerAddress, 5);
  // --no-relay on its own must still parse, since options is dereferenced unchecked here.
  EXPECT_FALSE(ParseServerOptions({"--no-relay"}, "/d").options->relay);
}

TEST(ServerOptionsTest, RefusesWhatItCannotUseAndSaysWhy) {
  // The list covers a port out of range, values that are not numbers, an unparsable address, a
  // negative rate, an unknown option, a stray positional argument, an option missing its value,
  // and relay values past their limits. A wait of 601 exceeds the 600 s default maximum, and 0
  // rooms or failed joins fall below the minimum.
  const QStringList bad[] = {{"--port", "65536"}, {"--port", "x"}, {"--listen", "nowhere"},
                             {"--uploads-per-minute", "-1"}, {"--bogus"}, {"extra"}, {"--port"},
                             // A room waits ten minutes at most; a relay holds a room at least.
                             {"--relay-wait-seconds", "601"}, {"--relay-rooms", "0"}, {"--relay-port", "70000"},
                             {"--relay-failed-joins", "0"}, {"--relay-idle-seconds", "x"}};
  // Every refusal must give no options, must not count as help, and must carry a message.
  for (const QStringList& args : bad) {
    const ParsedOptions p = ParseServerOptions(args, "/d");
    EXPECT_FALSE(p.options) << args.join(' ').toStdString();
    EXPECT_FALSE(p.helpAsked);
    EXPECT_FALSE(p.message.isEmpty());
  }
  // --help gives no options either, but sets helpAsked, and its text must list --database.
  const ParsedOptions help = ParseServerOptions({"--help"}, "/d");
  EXPECT_FALSE(help.options);
  EXPECT_TRUE(help.helpAsked);
  EXPECT_TRUE(help.message.contains("--database"));
}

}  // namespace
}  // namespace parvek
