// Network games asked for on the command line.
#include "ui/net/network_start.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace parvek {
namespace {

TEST(NetworkStart, HostAndJoinOptionsAreRead) {
  using Role = NetworkStart::Role;
  // host is the host flag, extra holds further arguments (a host's port), play is the difficulty
  // name and join the address to reach.
  const struct {
    bool host;
    QStringList extra;
    QString play, join;
    Role role;
    int16_t difficulty;
    QString address, port;
  } cases[] = {
      {true, {}, "", "", Role::Host, 0, "", ""},
      {true, {"5000"}, "hard", "", Role::Host, 2, "", "5000"},
      {true, {"abc"}, "Normal", "", Role::Host, 1, "", "abc"},  // the dialog judges the port
      {false, {}, "", "example.org", Role::Guest, 0, "example.org", ""},
      {false, {}, "", "10.0.0.7:5000", Role::Guest, 0, "10.0.0.7", "5000"},
      {false, {}, "", "[::1]:5000", Role::Guest, 0, "::1", "5000"},
      {false, {}, "", "fe80::1", Role::Guest, 0, "fe80::1", ""},
  };
  for (const auto& c : cases) {
    QString error;
    const auto start = ReadNetworkStart(c.host, c.extra, c.play, c.join, &error);
    ASSERT_TRUE(start) << c.join.toStdString() << ": " << error.toStdString();
    EXPECT_EQ(start->role, c.role);
    EXPECT_EQ(start->difficultyIndex, c.difficulty);
    EXPECT_EQ(start->address, c.address);
    EXPECT_EQ(start->port, c.port);
  }
}

TEST(NetworkStart, NothingOrNonsenseStartsNoGame) {
  const struct {
    bool host;
    QStringList extra;
    QString play, join;
    bool error;
  } cases[] = {
      {false, {}, "", "", false},       {true, {}, "", "h", true},         {true, {"1", "2"}, "", "", true},
      {true, {}, "expert", "", true},   {false, {"5000"}, "", "", true},  {false, {}, "easy", "", true},
      {false, {}, "", ":5000", true},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ReadNetworkStart(c.host, c.extra, c.play, c.join, &error));
    EXPECT_EQ(!error.isEmpty(), c.error) << error.toStdString();
  }
}

}  // namespace
}  // namespace parvek
