// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's load and close do to the session.
#include "core/session/session_lifetime.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/audio/sound_switch.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

// Tests take the `g`, `world` and `temp` members from GameFixture and read back what LoadSession,
// CloseSession and EndSession leave behind.
class SessionLifetimeTest : public GameFixture {};

// Every field starts away from the value the load should give it, so each assertion shows the load
// reset that field and did not just keep a default. Showing the title screen must be the only call
// the load makes on the world.
TEST_F(SessionLifetimeTest, TheLoadShowsTheTitleWithAFreshSessionAndIdleMenus) {
  g.scoreQualified = true;
  g.session.paused = 1;
  g.player1.tileFrameStyle = 3;
  g.menus[MenuId::GameType0].enabled = false;
  g.menus[MenuId::Hint].enabled = true;
  LoadSession(g);
  EXPECT_EQ(world.calls, std::vector<std::string>{"ShowTitleScreen"});
  EXPECT_FALSE(g.scoreQualified);
  EXPECT_EQ(g.session.paused, 0);
  EXPECT_EQ(g.player1.tileFrameStyle, 0);
  EXPECT_TRUE(g.menus[MenuId::GameType0].enabled);
  EXPECT_FALSE(g.menus[MenuId::Hint].enabled);
}

// The hook set with world.At(50, ...) samples the state partway through the close's wait. At that
// point the game must already be over while the music is still playing. The music must stop only
// once the full 100 ticks have passed.
TEST_F(SessionLifetimeTest, TheCloseEndsTheGameThenStopsTheMusicAndRemovesItsFile) {
  g.settings.music = true;
  // With music on, InitSound starts the music timer and its file inside the temporary folder. The
  // ASSERT stops the test early if that failed, since the later checks would then prove nothing.
  InitSound(g, temp.path().string());
  ASSERT_TRUE(g.audio.musicTimerEnabled);
  bool gameOverAtWait = false;
  bool musicAtWait = false;
  world.At(50, [&] {
    gameOverAtWait = g.session.gameOver;
    musicAtWait = g.audio.musicTimerEnabled && std::filesystem::exists(g.audio.musicFilePath);
  });
  const uint32_t before = world.tick;
  CloseSession(g);
  EXPECT_EQ(world.tick - before, 100u);
  EXPECT_TRUE(gameOverAtWait);
  EXPECT_TRUE(musicAtWait);  // the music stops after the wait
  EXPECT_FALSE(g.audio.musicTimerEnabled);
  EXPECT_FALSE(std::filesystem::exists(g.audio.musicFilePath));
}

// EndSession is checked only for the game-over flag, the step it shares with CloseSession.
TEST_F(SessionLifetimeTest, EndingTheProgramEndsTheGame) {
  EndSession(g);
  EXPECT_TRUE(g.session.gameOver);
}

}  // namespace
}  // namespace parvek
