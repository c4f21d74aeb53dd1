// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/menu_states.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace parvek {
namespace {

// Adds nothing to GameFixture. The tests use its g.
class MenuStatesTest : public GameFixture {};

// SetIdleMenus reads settings.advance: 1 unlocks Normal and 2 or more also unlocks Hard, in all
// three game types. Values outside 0–3, such as 7 and -1, are reset to 0 and lock both.
TEST_F(MenuStatesTest, AdvanceUnlocksTheDifficultiesOfAllThreeGameMenus) {
  const struct {
    int16_t advance, kept;
    bool normal, hard;
  } cases[] = {{0, 0, false, false}, {1, 1, true, false}, {2, 2, true, true},
               {3, 3, true, true},   {7, 0, false, false}, {-1, 0, false, false}};
  for (const auto& c : cases) {
    g.settings.advance = c.advance;
    SetIdleMenus(g);
    EXPECT_EQ(g.settings.advance, c.kept);
    for (MenuId id : {MenuId::Diff0Easy, MenuId::Diff1Easy, MenuId::Diff2Easy}) EXPECT_TRUE(g.menus[id].enabled);
    for (MenuId id : {MenuId::Diff0Normal, MenuId::Diff1Normal, MenuId::Diff2Normal})
      EXPECT_EQ(g.menus[id].enabled, c.normal) << c.advance;
    for (MenuId id : {MenuId::Diff0Hard, MenuId::Diff1Hard, MenuId::Diff2Hard})
      EXPECT_EQ(g.menus[id].enabled, c.hard) << c.advance;
  }
}

// Entering play disables ReplayList. Returning to idle restores the hint caption without its
// count, enables the game types and replays, disables the in-play commands, and shows the hidden
// test items only when testMode is set.
TEST_F(MenuStatesTest, TheIdleStateOffersGamesButNoInPlayCommands) {
  g.menus[MenuId::Hint].caption = "提示:剩 3 次";
  SetInGameMenus(g);
  // A replay would play over the game's board.
  EXPECT_FALSE(g.menus[MenuId::ReplayList].enabled);
  SetIdleMenus(g);
  EXPECT_EQ(g.menus[MenuId::Hint].caption, "提示");
  for (MenuId id : {MenuId::GameType0, MenuId::GameType1, MenuId::GameType2, MenuId::ReplayList})
    EXPECT_TRUE(g.menus[id].enabled);
  for (MenuId id : {MenuId::Hint, MenuId::Reshuffle, MenuId::Pause, MenuId::QuitGame}) EXPECT_FALSE(g.menus[id].enabled);
  EXPECT_FALSE(g.menus[MenuId::HiddenTest].visible);
  g.settings.testMode = true;
  SetIdleMenus(g);
  EXPECT_TRUE(g.menus[MenuId::HiddenTest].visible);
  EXPECT_TRUE(g.menus[MenuId::HiddenTest2].visible);
}

}  // namespace
}  // namespace parvek
