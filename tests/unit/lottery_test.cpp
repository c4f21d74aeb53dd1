// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bonus/lottery.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// One expected result per drawn number. The rows come in pairs that give the lowest and highest
// number of each prize band: 0–1, 2–4, 5–10, 11–19, 20–33, 34–47, 48–65, 66–83, 84–89, 90–97 and
// 98–99.
struct Outcome {
  int number;
  int lives, hints;
  // score is checked against both score() and score2(). elapsed is elapsedMs after the draw: a
  // time prize lowers it (10000 to 3000) and a time penalty raises it (10000 to 17000).
  float score, elapsed;
  Effect sound;
  const char* text;
};

// Starting from 1 life, 1 hint, score 100 and 10000 ms.
constexpr Outcome kOutcomes[] = {
    {0, 3, 1, 100, 10000, Effect::BigPrize, "哇  ***超級大獎***    送您生命點數 二 點^O^"},
    {1, 3, 1, 100, 10000, Effect::BigPrize, "哇  ***超級大獎***    送您生命點數 二 點^O^"},
    {2, 1, 4, 100, 10000, Effect::BigPrize, "~~頭獎~~,送您提示點數 三 點^O^"},
    {4, 1, 4, 100, 10000, Effect::BigPrize, "~~頭獎~~,送您提示點數 三 點^O^"},
    {5, 2, 1, 100, 10000, Effect::GoodPrize, "~~二獎~~,送您生命點數 一 點!"},
    {10, 2, 1, 100, 10000, Effect::GoodPrize, "~~二獎~~,送您生命點數 一 點!"},
    {11, 1, 1, 2600, 10000, Effect::GoodPrize, "~~三獎~~,送您分數 2500 點!"},
    {19, 1, 1, 2600, 10000, Effect::GoodPrize, "~~三獎~~,送您分數 2500 點!"},
    {20, 1, 1, 1100, 10000, Effect::SmallPrize, "~~普獎~~,送您分數 1000 點!"},
    {33, 1, 1, 1100, 10000, Effect::SmallPrize, "~~普獎~~,送您分數 1000 點!"},
    {34, 1, 3, 100, 10000, Effect::GoodPrize, "不錯喔~~~送您提示點數 二 點!"},
    {47, 1, 3, 100, 10000, Effect::GoodPrize, "不錯喔~~~送您提示點數 二 點!"},
    {48, 1, 2, 100, 10000, Effect::SmallPrize, "~~普獎~~~送您提示點數 一 點!"},
    {65, 1, 2, 100, 10000, Effect::SmallPrize, "~~普獎~~~送您提示點數 一 點!"},
    {66, 1, 1, 100, 3000, Effect::SmallPrize, "~~安慰獎~~,送您時間 七秒!"},
    {83, 1, 1, 100, 3000, Effect::SmallPrize, "~~安慰獎~~,送您時間 七秒!"},
    {84, 1, 1, 100, 17000, Effect::SmallPrize, "喔喔，~~~倒扣時間　七　秒-_-"},
    {89, 1, 1, 100, 17000, Effect::SmallPrize, "喔喔，~~~倒扣時間　七　秒-_-"},
    {90, 1, 0, 100, 10000, Effect::Loss, "喔喔，~~~倒扣提示點數 一 點-_-"},
    {97, 1, 0, 100, 10000, Effect::Loss, "喔喔，~~~倒扣提示點數 一 點-_-"},
    {98, 0, 1, 100, 10000, Effect::Loss, "喔喔，運氣不好喔，~~~倒扣生命點數 一 點>_<"},
    {99, 0, 1, 100, 10000, Effect::Loss, "喔喔，運氣不好喔，~~~倒扣生命點數 一 點>_<"},
};

// Sets up the same starting state as kOutcomes (sound on, 1 life, 1 hint, both scores 100, 10000
// ms), so the single-case tests below only change what they test.
class LotteryTest : public ::testing::Test {
 protected:
  LotteryTest() : g(world) {
    g.settings.sound = true;
    g.session.livesLeft = 1;
    g.session.hintsLeft = 1;
    g.score() = 100;
    g.score2() = 100;
    g.session.elapsedMs = 10000;
  }
  // Must stay declared before g, because members are built in declaration order and g is
  // constructed from world.
  TestWorld world;
  Game g;
};

// Each row gets its own world and game, so counters such as reseeds, sounds and messages start
// empty for every number.
TEST_F(LotteryTest, EachRowOfNumbersGivesItsPrize) {
  for (const Outcome& o : kOutcomes) {
    TestWorld p;
    Game game(p);
    game.settings.sound = true;
    game.session.livesLeft = 1;
    game.session.hintsLeft = 1;
    game.score() = game.score2() = 100;
    game.session.elapsedMs = 10000;
    // The scripted value sits in the middle of the number's hundredth (11 gives 0.115), away from
    // the band edges. The test expects DrawBonusPrize to return that same number.
    p.randomScript = {(o.number + 0.5f) / 100};
    // With 0 and 0 the draw is made here. The partner tests below pass 1 and a number, which is
    // applied without a draw.
    EXPECT_EQ(DrawBonusPrize(game, 0, 0), o.number);
    EXPECT_EQ(game.session.livesLeft, o.lives) << o.number;
    EXPECT_EQ(game.session.hintsLeft, o.hints) << o.number;
    EXPECT_EQ(game.score(), o.score) << o.number;
    EXPECT_EQ(game.score2(), o.score) << o.number;
    EXPECT_EQ(game.session.elapsedMs, o.elapsed) << o.number;
    EXPECT_EQ(p.sounds, std::vector<Effect>{o.sound}) << o.number;
    EXPECT_EQ(p.messages, std::vector<std::string>{o.text}) << o.number;
    // A local draw reseeds exactly once and ends by redrawing the bar. Outside a network game
    // nothing is sent.
    EXPECT_EQ(p.reseeds, 1);
    EXPECT_EQ(p.calls.back(), "DrawBar");
    EXPECT_TRUE(p.sent.empty());
  }
}

// 0.985 draws 98, a life-loss number. With no lives left, lives stay at 0 and a different message
// replaces the usual penalty text, though the loss sound still plays.
TEST_F(LotteryTest, NoLifeIsTakenWhenNoneIsLeft) {
  g.session.livesLeft = 0;
  world.randomScript = {0.985f};
  DrawBonusPrize(g, 0, 0);
  EXPECT_EQ(g.session.livesLeft, 0);
  EXPECT_EQ(world.messages.at(0), "因為生命點數已經用盡，所以不倒扣生命點數，不知道該高興還是難過...");
  EXPECT_EQ(world.sounds, std::vector<Effect>{Effect::Loss});
}

TEST_F(LotteryTest, LosingTheLastHintDisablesTheHintCommand) {
  g.session.hintsLeft = 0;
  // 0.95 draws 95, in the hint-loss band 90–97.
  world.randomScript = {0.95f};
  DrawBonusPrize(g, 0, 0);
  // Hints go from 0 to -1. The caption shows the negative count and the hint command is disabled.
  EXPECT_EQ(g.session.hintsLeft, -1);
  EXPECT_EQ(g.menus[MenuId::Hint].caption, "提示:剩 -1 次");
  EXPECT_FALSE(g.menus[MenuId::Hint].enabled);
  // 0.03 draws 3, in the band that gives three hints: -1 + 3 = 2, so the caption shows 2 and the
  // command is enabled again.
  world.randomScript = {0.03f};
  DrawBonusPrize(g, 0, 0);
  EXPECT_EQ(g.menus[MenuId::Hint].caption, "提示:剩 2 次");
  EXPECT_TRUE(g.menus[MenuId::Hint].enabled);
}

// In a network co-op game the drawn number is sent to the partner as the second comma-separated
// field, and the message uses a different wording from the one-player row for the same prize.
TEST_F(LotteryTest, ANetworkDrawIsSentToThePartnerInTheTwoPlayerWording) {
  g.session.gameType = GameType::NetworkCoop;
  // 0.375 draws 37, in the band 34–47 that gives two hints.
  world.randomScript = {0.375f};
  DrawBonusPrize(g, 0, 0);
  EXPECT_EQ(world.sent, std::vector<std::string>{"extraPrize,37,,,*&^"});
  EXPECT_EQ(world.messages.at(0), "不錯喔~~~送你們提示點數 二 點!");
}

// The first argument 1 applies the partner's number 15 (band 11–19, +2500 score): 100 becomes
// 2600. Nothing is reseeded or sent back.
TEST_F(LotteryTest, APartnersPrizeIsAppliedWithoutADrawOrAReply) {
  g.session.gameType = GameType::NetworkCoop;
  DrawBonusPrize(g, 1, 15);
  EXPECT_EQ(world.reseeds, 0);
  EXPECT_TRUE(world.sent.empty());
  EXPECT_EQ(g.score(), 2600);
  EXPECT_EQ(world.messages.at(0), "~~三獎~~,送你們分數 2500 點!");
}

TEST_F(LotteryTest, APartnersNumberOutsideTheTableChangesNothing) {
  g.session.gameType = GameType::NetworkCoop;
  // -1, 100 and 32767 all lie outside 0–99. Because one world serves all three calls, messages
  // staying empty shows that none of them produced any text.
  for (int16_t number : {int16_t{-1}, int16_t{100}, int16_t{32767}}) {
    DrawBonusPrize(g, 1, number);
    EXPECT_EQ(g.session.livesLeft, 1);
    EXPECT_EQ(g.session.hintsLeft, 1);
    EXPECT_TRUE(world.messages.empty());
  }
}

// 0.05 draws 5, in the one-life band. A local two-player game keeps the one-player text of row 5
// and sends nothing.
TEST_F(LotteryTest, TwoPlayersOnOneMachineHearTheOnePlayerWording) {
  g.session.gameType = GameType::TwoPlayersLocal;
  world.randomScript = {0.05f};
  DrawBonusPrize(g, 0, 0);
  EXPECT_EQ(world.messages.at(0), "~~二獎~~,送您生命點數 一 點!");
  EXPECT_TRUE(world.sent.empty());
}

}  // namespace
}  // namespace parvek
