#include "core/net/send.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

TEST(Send, MessagesAreFieldsJoinedByCommasAndTerminated) {
  TestWorld world;
  Game g(world);
  sendCnData(g, "MouseDown", "1", "1", "231", "130");
  sendCnData2(g, "Tip", "1", "4", "1", "9", "6");
  sendCnData1(g, "DataSetMj", "1", 3, 2, -1, 5, 5);
  sendCnData1(g, "DataSetMj", "1", 17, 12, 7, 0, 0);  // any other flag is sent as "0"
  sendCnData(g, "Reflesh", "2", "", "", "");
  EXPECT_EQ(world.sent, (std::vector<std::string>{"MouseDown,1,1,231,130*&^", "Tip,1,4,1,9,6*&^",
                                                  "DataSetMj,1,3,2,-1,5,5*&^", "DataSetMj,1,17,12,0,0,0*&^",
                                                  "Reflesh,2,,,*&^"}));
}

TEST(Send, AFailedSendFallsBackToSinglePlayOnce) {
  TestWorld world;
  Game g(world);
  g.soundOn = true;
  g.session.gameType = kNetworkCoop;
  g.session.isHost = false;
  g.session.peerReady = false;
  g.menus[MenuId::Tip].enabled = false;
  world.sendFails = true;
  sendCnData(g, "MouseDown", "1", "1", "231", "130");
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::LinkLost});
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "連線已經中斷,目前狀態變成單人過關模式.");
  EXPECT_EQ(world.boxes[0].icon, MessageIcon::None);
  EXPECT_EQ(g.session.gameType, kSinglePlayer);
  EXPECT_TRUE(g.session.isHost);
  EXPECT_TRUE(g.session.peerReady);
  EXPECT_FALSE(g.menus[MenuId::GameType0].enabled);
  EXPECT_FALSE(g.menus[MenuId::GameType2].enabled);
  EXPECT_TRUE(g.menus[MenuId::Tip].enabled);
  EXPECT_TRUE(g.menus[MenuId::QuitGame].enabled);
  EXPECT_EQ(world.calls, std::vector<std::string>{"HideCursor"});
}

}  // namespace
}  // namespace parvek
