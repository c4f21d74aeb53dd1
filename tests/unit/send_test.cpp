// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/send.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

#include "core/game.h"
#include "core/net/link_lifecycle.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// Tests how messages go out to the peer and what happens when the link is lost. sendCnData writes
// each message as its type name and fields, joined by commas and ended by *&^. A send that fails
// plays the link-lost sound, shows one box and turns the session into single play, enabling Hint
// and QuitGame and disabling the game type menus. LinkLost does the same fallback, but only for a
// network game in play, and not again once the game is single play.
TEST(Send, MessagesAreFieldsJoinedByCommasAndTerminated) {
  TestWorld world;
  Game g(world);
  // The second field is 1 in the first four messages and 2 in the reshuffle. A true flag is
  // written as -1 and false as 0, and the reshuffle's last three fields are empty.
  sendCnData(g, PressMessage{1, 231, 130});
  sendCnData(g, HintAskedMessage{CellPair{4, 1, 9, 6}});
  sendCnData(g, BoardCellMessage{3, 2, true, 5, 5});
  sendCnData(g, BoardCellMessage{17, 12, false, 0, 0});
  sendCnData(g, ReshuffledMessage{});
  EXPECT_EQ(world.sent, (std::vector<std::string>{"MouseDown,1,1,231,130*&^", "Tip,1,4,1,9,6*&^",
                                                  "DataSetMj,1,3,2,-1,5,5*&^", "DataSetMj,1,17,12,0,0,0*&^",
                                                  "Reflesh,2,,,*&^"}));
}

TEST(Send, AFailedSendFallsBackToSinglePlayOnce) {
  TestWorld world;
  Game g(world);
  g.settings.sound = true;
  g.session.gameType = GameType::NetworkCoop;
  g.session.isHost = false;
  g.session.peerReady = false;
  g.menus[MenuId::Hint].enabled = false;
  world.sendFails = true;
  sendCnData(g, PressMessage{1, 231, 130});
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::LinkLost});
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "連線已經中斷,目前狀態變成單人過關模式.");
  EXPECT_EQ(world.boxes[0].icon, MessageIcon::None);
  EXPECT_EQ(g.session.gameType, GameType::Single);
  EXPECT_TRUE(g.session.isHost);
  EXPECT_TRUE(g.session.peerReady);
  EXPECT_FALSE(g.menus[MenuId::GameType0].enabled);
  EXPECT_FALSE(g.menus[MenuId::GameType2].enabled);
  EXPECT_TRUE(g.menus[MenuId::Hint].enabled);
  EXPECT_TRUE(g.menus[MenuId::QuitGame].enabled);
  // The box is shown before the cursor is hidden.
  EXPECT_EQ(world.calls, (std::vector<std::string>{"MessageBox Parvek", "HideCursor"}));
}

// A box that serves events while it is open, as a modal one does.
class ModalBoxWorld : public TestWorld {
 public:
  // Run by the next box shown and cleared before it runs, so a box opened from inside it does not
  // run it again.
  std::function<void()> whileOpen;
  void ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon) override {
    TestWorld::ShowMessageBox(text, title, icon);
    if (auto events = std::exchange(whileOpen, {})) events();
  }
};

TEST(Send, ALossNoticedAgainWhileTheBoxIsOpenShowsNothingMore) {
  ModalBoxWorld world;
  Game g(world);
  g.settings.sound = true;
  g.gameRunning = true;
  g.session.gameType = GameType::NetworkCoop;
  world.sendFails = true;
  // The loss is noticed twice more while the first box is still open: once through LinkLost and
  // once by another failing send.
  world.whileOpen = [&g] {
    LinkLost(g);
    sendCnData(g, PointerMoveMessage{1, 10, 60});
  };
  sendCnData(g, PressMessage{1, 231, 130});
  EXPECT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::LinkLost});
  EXPECT_EQ(g.session.gameType, GameType::Single);
  LinkLost(g);  // the socket's report, after the box has closed
  EXPECT_EQ(world.boxes.size(), 1u);
}

struct LinkLostCase {
  const char* name;
  bool gameRunning;
  GameType gameType;
  size_t boxes;
};
// Lets gtest print each parameter by its name in failure messages.
void PrintTo(const LinkLostCase& c, std::ostream* os) { *os << c.name; }

class LinkLostTest : public ::testing::TestWithParam<LinkLostCase> {};

TEST_P(LinkLostTest, OnlyANetworkGameInPlayFallsBack) {
  const LinkLostCase c = GetParam();
  TestWorld world;
  Game g(world);
  g.gameRunning = c.gameRunning;
  g.session.gameType = c.gameType;
  g.session.isHost = false;
  LinkLost(g);
  ASSERT_EQ(world.boxes.size(), c.boxes);
  if (c.boxes > 0) {
    EXPECT_EQ(world.boxes[0].text, kLinkLostText);
  }
  // A fallback turns the game into single play; otherwise the game type stays as set.
  EXPECT_EQ(g.session.gameType, c.boxes > 0 ? GameType::Single : c.gameType);
  // Falling back, or not, sends nothing to the peer.
  EXPECT_TRUE(world.sent.empty());
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(States, LinkLostTest,
                         ::testing::Values(LinkLostCase{"NetworkGame", true, GameType::NetworkCoop, 1},
                                           LinkLostCase{"AfterTheFallBack", true, GameType::Single, 0},
                                           LinkLostCase{"NoGameYet", false, GameType::NetworkCoop, 0},
                                           LinkLostCase{"TwoPlayersHere", true, GameType::TwoPlayersLocal, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace parvek
