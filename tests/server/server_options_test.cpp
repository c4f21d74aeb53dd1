// The server's command line.
#include "server/server_options.h"

#include <gtest/gtest.h>

namespace parvek {
namespace {

TEST(ServerOptionsTest, DefaultsServeASmallGroupFromTheDataFolder) {
  const ParsedOptions p = ParseServerOptions({}, "/d");
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->port, 8080);
  EXPECT_EQ(p.options->address, QHostAddress(QHostAddress::Any));
  EXPECT_EQ(p.options->dataDir, "/d");
  EXPECT_TRUE(p.options->databaseUrl.isEmpty());
  EXPECT_EQ(p.options->uploadsPerMinute, 10);
  EXPECT_FALSE(p.options->trustForwardedFor);
}

TEST(ServerOptionsTest, ReadsEveryOption) {
  const ParsedOptions p =
      ParseServerOptions({"--port", "0", "--listen=127.0.0.1", "--data-dir", "/srv/lb", "--database",
                          "postgresql://u:p@db/scores", "--uploads-per-minute", "0", "--trust-forwarded-for"},
                         "/d");
  ASSERT_TRUE(p.options) << p.message.toStdString();
  EXPECT_EQ(p.options->port, 0);
  EXPECT_EQ(p.options->address, QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(p.options->dataDir, "/srv/lb");
  EXPECT_EQ(p.options->databaseUrl, "postgresql://u:p@db/scores");
  EXPECT_EQ(p.options->uploadsPerMinute, 0);
  EXPECT_TRUE(p.options->trustForwardedFor);
}

TEST(ServerOptionsTest, RefusesWhatItCannotUseAndSaysWhy) {
  const QStringList bad[] = {{"--port", "65536"}, {"--port", "x"}, {"--listen", "nowhere"},
                             {"--uploads-per-minute", "-1"}, {"--bogus"}, {"extra"}, {"--port"}};
  for (const QStringList& args : bad) {
    const ParsedOptions p = ParseServerOptions(args, "/d");
    EXPECT_FALSE(p.options) << args.join(' ').toStdString();
    EXPECT_FALSE(p.helpAsked);
    EXPECT_FALSE(p.message.isEmpty());
  }
  const ParsedOptions help = ParseServerOptions({"--help"}, "/d");
  EXPECT_FALSE(help.options);
  EXPECT_TRUE(help.helpAsked);
  EXPECT_TRUE(help.message.contains("--database"));
}

}  // namespace
}  // namespace parvek
