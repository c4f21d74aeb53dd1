// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/connection_form.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// player1's name starts as "before", so a test can see whether a form's name was taken.
class ConnectionFormTest : public ::testing::Test {
 protected:
  ConnectionFormTest() { g.player1.name = "before"; }
  TestWorld world;
  Game g{world};
};

TEST_F(ConnectionFormTest, ChecksNameAddressAndPortInThatOrder) {
  struct Case {
    ConnectionForm form;
    ConnectionRefusal why;
    const char* nameAfter;
  };
  // The refusal is the first check that fails: the name, then the address, then the port. The port
  // must be a whole number from 1 to 65535, so empty, 0, 65536, "12a" and "-1" are all refused.
  const Case cases[] = {
      {{"", "", "x"}, ConnectionRefusal::NoName, "before"},
      {{"", "10.0.0.2", "13967"}, ConnectionRefusal::NoName, "before"},
      {{"小明", "", "13967"}, ConnectionRefusal::NoAddress, "before"},
      // The name is taken once the address is there, even if the port fails.
      {{"小明", "10.0.0.2", "0"}, ConnectionRefusal::PortOutOfRange, "小明"},
      {{"小明", "10.0.0.2", "65536"}, ConnectionRefusal::PortOutOfRange, "小明"},
      {{"小明", "10.0.0.2", "12a"}, ConnectionRefusal::PortOutOfRange, "小明"},
      {{"小明", "10.0.0.2", ""}, ConnectionRefusal::PortOutOfRange, "小明"},
      {{"小明", "10.0.0.2", "-1"}, ConnectionRefusal::PortOutOfRange, "小明"},
  };
  // Refusals are the same whether this side hosts or joins.
  for (const bool host : {false, true}) {
    g.session.isHost = host;
    for (const Case& c : cases) {
      // The name is reset for each case, because an accepted name would otherwise carry over into
      // the next one.
      g.player1.name = "before";
      const ConnectionAnswer answer = AnswerConnectionForm(g, c.form);
      EXPECT_EQ(answer.step, ConnectionStep::Refuse) << c.form.port;
      EXPECT_EQ(answer.refusal, c.why) << c.form.playerName << "/" << c.form.address << "/" << c.form.port;
      EXPECT_EQ(g.player1.name, c.nameAfter);
    }
  }
}

// A guest gets Connect with its address and port trimmed of spaces, where " 1 " gives the lowest
// port, 1. A host gets Listen and accepts the highest port, 65535.
TEST_F(ConnectionFormTest, AGuestConnectsToTheTrimmedAddressAndAHostListens) {
  g.session.isHost = false;
  const ConnectionAnswer guest = AnswerConnectionForm(g, {"小明", "  10.0.0.2 ", " 1 "});
  EXPECT_EQ(guest.step, ConnectionStep::Connect);
  EXPECT_EQ(guest.address, "10.0.0.2");
  EXPECT_EQ(guest.port, 1);
  EXPECT_EQ(g.player1.name, "小明");

  g.session.isHost = true;
  const ConnectionAnswer host = AnswerConnectionForm(g, {"大華", "10.0.0.2", "65535"});
  EXPECT_EQ(host.step, ConnectionStep::Listen);
  EXPECT_EQ(host.port, 65535);
  EXPECT_EQ(g.player1.name, "大華");
}

// Closing the dialog ends a guest's attempt, while a host keeps waiting for a partner.
TEST_F(ConnectionFormTest, ClosingLeavesForAGuestAndKeepsAHostListening) {
  g.session.isHost = false;
  EXPECT_TRUE(ClosingConnectionDialogLeaves(g.session));
  g.session.isHost = true;
  EXPECT_FALSE(ClosingConnectionDialogLeaves(g.session));
}

}  // namespace
}  // namespace parvek
