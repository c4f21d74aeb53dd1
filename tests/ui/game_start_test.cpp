// SPDX-License-Identifier: GPL-3.0-or-later
// Games asked for on the command line.
#include "ui/game_start.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

namespace parvek {
namespace {

// Each case gives the host flag, the extra arguments, the play and join values, and the expected
// role, difficulty index, address and port.
TEST(GameStart, PlayHostAndJoinOptionsAreRead) {
  using Role = GameStart::Role;
  // The cases show that difficulty names ignore case and map to 0, 1 and 2; that a host without a
  // difficulty gets 0; that one extra argument is a host's port; and that a join splits off a
  // trailing port, strips IPv6 brackets, and keeps a bare IPv6 address whole.
  const struct {
    bool host;
    QStringList extra;
    QString play, join;
    Role role;
    int16_t difficulty;
    QString address, port;
  } cases[] = {
      {false, {}, "easy", "", Role::Single, 0, "", ""},
      {false, {}, "HARD", "", Role::Single, 2, "", ""},
      {true, {}, "", "", Role::Host, 0, "", ""},
      {true, {"5000"}, "hard", "", Role::Host, 2, "", "5000"},
      {true, {"65535"}, "Normal", "", Role::Host, 1, "", "65535"},
      {false, {}, "", "example.org", Role::Guest, 0, "example.org", ""},
      {false, {}, "", "10.0.0.7:5000", Role::Guest, 0, "10.0.0.7", "5000"},
      {false, {}, "", "[::1]:5000", Role::Guest, 0, "::1", "5000"},
      {false, {}, "", "fe80::1", Role::Guest, 0, "fe80::1", ""},
  };
  for (const auto& c : cases) {
    QString error;
    const auto start = ReadGameStart(c.host, c.extra, c.play, c.join, &error);
    // The first refused case stops the test, with its values and the error text printed.
    ASSERT_TRUE(start) << c.play.toStdString() << c.join.toStdString() << ": " << error.toStdString();
    EXPECT_EQ(start->role, c.role) << c.play.toStdString() << c.join.toStdString();
    EXPECT_EQ(DifficultyIndex(start->difficulty), c.difficulty);
    EXPECT_EQ(start->address, c.address);
    EXPECT_EQ(start->port, c.port);
  }
}

TEST(GameStart, NothingOrNonsenseStartsNoGame) {
  // Nothing at all starts no game and gives no error, so `error` is empty only in the first case;
  // every other combination is refused with an error.
  const struct {
    bool host;
    QStringList extra;
    QString play, join;
    bool error;
  } cases[] = {
      {false, {}, "", "", false},       {true, {}, "", "h", true},         {true, {"1", "2"}, "", "", true},
      {true, {}, "expert", "", true},   {false, {"5000"}, "", "", true},  {false, {}, "expert", "", true},
      {false, {}, "", ":5000", true},   {false, {}, "easy", "h", true},   {false, {"5000"}, "easy", "", true},
      {true, {"abc"}, "", "", true},    {true, {"0"}, "", "", true},      {true, {"65536"}, "", "", true},
      {false, {}, "", "h:x", true},     {false, {}, "", "[::1]:0", true},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ReadGameStart(c.host, c.extra, c.play, c.join, &error)) << c.play.toStdString();
    EXPECT_EQ(!error.isEmpty(), c.error) << c.play.toStdString() << ": " << error.toStdString();
  }
}

// Each case has the room code given and the relay flag; an empty role means the combination must
// be refused.
TEST(GameStart, RelayOptionsAreRead) {
  const struct {
    const char* name;
    bool host;
    QStringList extra;
    QString play, join, joinRoom;
    bool relay;
    std::optional<GameStart::Role> role;  // nothing: refused
    QString code;
  } cases[] = {
      {"HostThroughTheRelay", true, {}, "easy", "", "", true, GameStart::Role::Host, ""},
      {"JoinARoomTypedSmall", false, {}, "", "", " k7mx2q ", false, GameStart::Role::Guest, "K7MX2Q"},
      {"JoinARoomOnAGivenRelay", false, {}, "", "", "K7MX2Q", true, GameStart::Role::Guest, "K7MX2Q"},
      {"ACodeWithALookAlike", false, {}, "", "", "K7MX2O", false, std::nullopt, ""},
      {"ARoomAndAHost", true, {}, "", "", "K7MX2Q", false, std::nullopt, ""},
      {"ARoomAndPlay", false, {}, "easy", "", "K7MX2Q", false, std::nullopt, ""},
      {"AHostsPortThroughTheRelay", true, {"5000"}, "", "", "", true, std::nullopt, ""},
      {"JoinAnAddressThroughTheRelay", false, {}, "", "10.0.0.7", "", true, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    QString error;
    // The room code and the relay flag are passed as two extra arguments after the error pointer.
    const auto start = ReadGameStart(c.host, c.extra, c.play, c.join, &error, c.joinRoom, c.relay);
    ASSERT_EQ(start.has_value(), c.role.has_value()) << c.name << ": " << error.toStdString();
    // An error is reported exactly when the start is refused.
    EXPECT_EQ(error.isEmpty(), c.role.has_value()) << c.name;
    if (!start) continue;
    EXPECT_EQ(start->role, *c.role) << c.name;
    EXPECT_TRUE(start->throughRelay) << c.name;
    EXPECT_EQ(start->roomCode, c.code) << c.name;
  }
  // Without --relay a host listens itself.
  EXPECT_FALSE(ReadGameStart(true, {}, "easy", "", nullptr)->throughRelay);
}

// A relay given without a port uses 13968; bracketed IPv6 hosts lose their brackets, and an empty
// host, port 0, a non-number or 65536 is refused.
TEST(GameStart, TheRelayIsGivenOrOnTheLeaderboardsHost) {
  EXPECT_EQ(ReadRelayAddress("relay.example.org")->port, 13968);
  EXPECT_EQ(ReadRelayAddress("relay.example.org:4000")->port, 4000);
  EXPECT_EQ(ReadRelayAddress("[::1]:4000")->host, "::1");
  for (const char* wrong : {"", ":4000", "h:0", "h:x", "h:65536"}) EXPECT_FALSE(ReadRelayAddress(wrong)) << wrong;
  // The relay is the leaderboard URL's host on the relay port 13968, not the URL's own port; with
  // no leaderboard, or one that is not a URL, there is none.
  const auto fromBoard = RelayOfLeaderboard(std::string("https://scores.example.org:8443/base"));
  ASSERT_TRUE(fromBoard);
  EXPECT_EQ(fromBoard->host, "scores.example.org");
  EXPECT_EQ(fromBoard->port, 13968);
  EXPECT_FALSE(RelayOfLeaderboard(std::nullopt));
  EXPECT_FALSE(RelayOfLeaderboard(std::string("not a url")));
}

// A start is made only when its item can be chosen: an enabled item under a
// disabled menu cannot.
TEST(GameStart, AnItemUnderADisabledMenuIsNotOpen) {
  // Two starts that differ only in role, with empty address and port.
  const GameStart host{GameStart::Role::Host, Difficulty::Easy, {}, {}};
  const GameStart guest{GameStart::Role::Guest, Difficulty::Easy, {}, {}};
  for (const MenuId closed : {MenuId::NetHost, MenuId::GameType2, MenuId::Game}) {
    MenuModel menus;
    // A fresh model with only these two items enabled counts as open for both roles.
    menus[*StartMenuItem(host)].enabled = true;
    menus[MenuId::NetJoin].enabled = true;
    EXPECT_TRUE(StartItemOpen(menus, host));
    // Disabling one menu above the host's item closes that start.
    menus[closed].enabled = false;
    EXPECT_FALSE(StartItemOpen(menus, host)) << static_cast<int>(closed);
    // Disabling GameType2 or Game closes the guest's start too, while disabling NetHost leaves it
    // open.
    EXPECT_EQ(StartItemOpen(menus, guest), closed == MenuId::NetHost) << static_cast<int>(closed);
  }
}

}  // namespace
}  // namespace parvek
