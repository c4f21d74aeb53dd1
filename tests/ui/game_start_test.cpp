// Games asked for on the command line.
#include "ui/game_start.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace parvek {
namespace {

TEST(GameStart, PlayHostAndJoinOptionsAreRead) {
  using Role = GameStart::Role;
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
    ASSERT_TRUE(start) << c.play.toStdString() << c.join.toStdString() << ": " << error.toStdString();
    EXPECT_EQ(start->role, c.role) << c.play.toStdString() << c.join.toStdString();
    EXPECT_EQ(DifficultyIndex(start->difficulty), c.difficulty);
    EXPECT_EQ(start->address, c.address);
    EXPECT_EQ(start->port, c.port);
  }
}

TEST(GameStart, NothingOrNonsenseStartsNoGame) {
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

// A start is made only when its item can be chosen: an enabled item under a
// disabled menu cannot.
TEST(GameStart, AnItemUnderADisabledMenuIsNotOpen) {
  const GameStart host{GameStart::Role::Host, Difficulty::Easy, {}, {}};
  const GameStart guest{GameStart::Role::Guest, Difficulty::Easy, {}, {}};
  for (const MenuId closed : {MenuId::NetHost, MenuId::GameType2, MenuId::Game}) {
    MenuModel menus;
    menus[*StartMenuItem(host)].enabled = true;
    menus[MenuId::NetJoin].enabled = true;
    EXPECT_TRUE(StartItemOpen(menus, host));
    menus[closed].enabled = false;
    EXPECT_FALSE(StartItemOpen(menus, host)) << static_cast<int>(closed);
    EXPECT_EQ(StartItemOpen(menus, guest), closed == MenuId::NetHost) << static_cast<int>(closed);
  }
}

}  // namespace
}  // namespace parvek
