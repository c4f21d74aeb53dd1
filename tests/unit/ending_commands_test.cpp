// SPDX-License-Identifier: GPL-3.0-or-later
// Giving up and a reshuffle without a life: a game with points is not thrown
// away by one key, and the question does not hold up the partner.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/board/rules.h"
#include "core/input/pointer_input.h"
#include "core/session/menu_commands.h"
#include "core/session/run_game.h"
#include "harness/cell_centre.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

struct EndingCase {
  const char* name;
  MenuId command;
  int16_t lives;
  float score;
  std::deque<bool> answers;
  bool asked, ended;
  const char* endBox;  // the "殘局" box's text, or nullptr for none
};

class EndingCommandsTest : public GameFixture {
 protected:
  // An easy single game in which `c.command` is chosen at 5 s; `ended` says
  // whether it ended the game. The game is given up by other means at 20 s if
  // it still runs.
  void Play(const EndingCase& c) {
    SetDifficulty(g, Difficulty::Easy);
    world.answers = c.answers;
    world.At(5000, [&] {
      g.session.livesLeft = c.lives;
      g.score() = c.score;
      RunMenuCommand(g, c.command);
      ended = g.session.gameOver;
    });
    world.At(20000, [this] { g.session.gameOver = true; });
    RunGame(g, GameType::Single);
  }
  bool ended = false;
};

TEST_F(EndingCommandsTest, ACommandThatEndsAGameWithPointsAsksFirst) {
  const EndingCase cases[] = {
      {"GiveUpDeclined", MenuId::QuitGame, 2, 17242, {}, true, false, nullptr},
      {"GiveUpConfirmed", MenuId::QuitGame, 2, 17242, {true}, true, true, nullptr},
      {"GiveUpWithoutPoints", MenuId::QuitGame, 2, 0, {}, false, true, nullptr},
      {"LastReshuffleDeclined", MenuId::Reshuffle, 0, 300, {}, true, false, nullptr},
      {"LastReshuffleConfirmed", MenuId::Reshuffle, 0, 300, {true}, true, true, "沒有生命可以重新洗牌，遊戲結束。"},
      {"ReshuffleWithALife", MenuId::Reshuffle, 1, 300, {}, false, false, nullptr},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    world = TestWorld();
    g.menus = MenuModel();
    g.scoreQualified = false;
    Play(c);
    ASSERT_EQ(world.questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      const std::string points = c.score == 300 ? "300" : "17242";
      EXPECT_NE(world.questions[0].text.find("累計總得分為 " + points + " 分"), std::string::npos);
    }
    EXPECT_EQ(ended, c.ended);
    const TestWorld::Box* box = BoxTitled("殘局");
    if (c.endBox) {
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text, c.endBox);
    } else if (c.ended) {
      EXPECT_EQ(box, nullptr);
    }
    // A game ended with points offers them for entry.
    const bool offered = std::count(world.calls.begin(), world.calls.end(), "ShowNameEntry") > 0;
    EXPECT_EQ(offered, c.ended && c.score > 0);
  }
}

// A network host chooses 放棄 while its own pair is on screen; the question
// comes after that pair, and the partner's pair made while it is open is
// taken at once.
TEST_F(EndingCommandsTest, TheQuestionDoesNotHoldUpThePartner) {
  g.session.gameType = GameType::NetworkCoop;
  g.session.isHost = true;
  g.gameRunning = true;
  world.linkOpen = true;
  world.modalMs = 1000;
  SetupLevel(g);
  g.score() = 500;
  world.At(50, [this] { RunMenuCommand(g, MenuId::QuitGame); });
  // The partner's pair, made while the question is open, is taken at once:
  // nothing is held for after the answer.
  int16_t tilesAfterPartnersPair = 0;
  world.At(300, [&] {
    PartnerPointerDown(g, PointerButton::Primary, CellCentreX(g, 5), CellCentreY(g, 1));
    PartnerPointerDown(g, PointerButton::Primary, CellCentreX(g, 6), CellCentreY(g, 1));
    tilesAfterPartnersPair = g.session.tilesLeft;
  });
  PointerDown(g, PointerButton::Primary, CellCentreX(g, 1), CellCentreY(g, 1), false);
  PointerDown(g, PointerButton::Primary, CellCentreX(g, 2), CellCentreY(g, 1), false);
  ASSERT_EQ(world.questions.size(), 1u);
  EXPECT_EQ(tilesAfterPartnersPair, 80);
  EXPECT_FALSE(g.session.gameOver);
  EXPECT_EQ(g.session.gameType, GameType::NetworkCoop);
  EXPECT_TRUE(std::none_of(world.sent.begin(), world.sent.end(),
                           [](const std::string& m) { return m.rfind("BreakConn", 0) == 0; }));
}

}  // namespace
}  // namespace parvek
