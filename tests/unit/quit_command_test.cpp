/*
 * QuitCommand is tested over the three game types. Each run sets game over and clears the bar
 * once; only network co-op also sends BreakConn and drops to single play. When that send fails,
 * the command still quits, shows one box and falls back to single play.
 */
#include "session/quit_command.h"

#include <gtest/gtest.h>

#include "game.h"
#include "support/test_port.h"

namespace parvek {
namespace {

TEST(QuitCommand, EndsTheGameAndTellsOnlyANetworkPartner) {
  const struct {
    int16_t gameType;
    std::vector<std::string> sent;
  } cases[] = {
      {kSinglePlayer, {}},
      {kTwoPlayersLocal, {}},
      {kNetworkCoop, {"BreakConn,1,,,*&^"}},
  };
  for (const auto& c : cases) {
    TestPort port;
    Game g(port);
    g.session.gameType = c.gameType;
    QuitCommand(g);
    EXPECT_EQ(g.session.gameOver, kTrue);
    EXPECT_EQ(port.sent, c.sent) << c.gameType;
    EXPECT_EQ(g.session.gameType, c.gameType == kNetworkCoop ? int16_t{kSinglePlayer} : c.gameType);
    EXPECT_EQ(port.calls, std::vector<std::string>{"ClearBar"});
  }
}

TEST(QuitCommand, ALostLinkFallsBackOnceAndStillQuits) {
  TestPort port;
  Game g(port);
  g.session.gameType = kNetworkCoop;
  port.sendFails = true;
  QuitCommand(g);
  EXPECT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(g.session.gameOver, kTrue);
  EXPECT_EQ(g.session.gameType, kSinglePlayer);
}

}  // namespace
}  // namespace parvek
