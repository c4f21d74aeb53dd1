// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the test world: the driver, the level outcomes and the
// commands, with scripted events at virtual times.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <utility>

#include "core/board/rules.h"
#include "core/net/board_sync.h"
#include "core/net/link_commands.h"
#include "core/net/receive.h"
#include "core/net/link_lifecycle.h"
#include "core/session/commands.h"
#include "core/session/menu_commands.h"
#include "core/session/menu_states.h"
#include "core/session/run_game.h"
#include "support/game_fixture.h"

namespace parvek {
namespace {

// Tests script events by scheduling callbacks with world.At at virtual ticks. RunGame runs until
// gameOver is set, time runs out or the game ends by itself.
class RunGameTest : public GameFixture {
 protected:
  // The flag is checked by the driver's loop, so the game ends on the pass after the scheduled
  // tick.
  void Quit(uint32_t at) {
    world.At(at, [this] { g.session.gameOver = true; });
  }
  // A normal network game's guest, its link open, before the host's board.
  void AGuestToWaitForABoard() {
    SetDifficulty(g, Difficulty::Normal);
    g.session.isHost = false;
    g.session.peerReady = false;
    world.linkOpen = true;
    world.yieldMs = 10;
  }
  // One box for the lost link, then single play on a normal board of its own.
  void ExpectPlaysAloneAfterOneLoss() {
    ASSERT_EQ(world.boxes.size(), 1u);
    EXPECT_EQ(world.boxes[0].text, "連線已經中斷,目前狀態變成單人過關模式.");
    EXPECT_EQ(g.session.gameType, GameType::Single);
    EXPECT_EQ(g.session.tilesLeft, 112);
  }
  // Counts how many times the effect was played, across everything this world recorded.
  int Count(Effect id) const { return static_cast<int>(std::count(world.sounds.begin(), world.sounds.end(), id)); }
  // An easy single game given up while paused: the pause outlives it.
  void QuitASingleGameWhilePaused() {
    SetDifficulty(g, Difficulty::Easy);
    world.At(world.tick + 1000, [this] { PauseCommand(g); });
    Quit(world.tick + 5000);
    RunGame(g, GameType::Single);
    ASSERT_TRUE(g.session.paused);
  }
};

// The easy board is cleared halfway through its 200 s. Lives go from 2 to 3 and hints from 4 to 5.
// The 720 bonus goes to both scores. After the quit, the menus are back as they are outside a
// game.
TEST_F(RunGameTest, ClearingTheFirstLevelAwardsTheBonusAndStartsTheNext) {
  SetDifficulty(g, Difficulty::Easy);
  int16_t livesSeen = 0;
  world.At(100000, [this] { ClearBoardNow(); });
  world.At(100050, [&] { livesSeen = g.session.livesLeft; });
  Quit(150000);
  RunGame(g, GameType::Single);

  EXPECT_EQ(g.session.level, 1);
  EXPECT_EQ(livesSeen, 3);
  EXPECT_EQ(g.session.hintsLeft, 5);
  // Worked: 100 + 120 + 400 + 100 = 720.
  EXPECT_EQ(g.score(), 720);  // 1 x (200 - 100) + 3 x 40 + 2 x 200 + 5 x 20
  EXPECT_EQ(g.score2(), 720);
  const TestWorld::Box* box = BoxTitled("成功");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "過關成功，請進入第 1 關。\r\n剩餘時間、生命值和關數依照比例，可以獲得 720 分。");
  EXPECT_EQ(box->icon, MessageIcon::Exclamation);
  EXPECT_EQ(Count(Effect::Fanfare), 1);
  // The background is prepared once for level 0 and once for level 1.
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "PrepareLevelBackground"), 2);
  EXPECT_EQ(world.calls.back(), "ShowTitleScreen");
  EXPECT_TRUE(g.menus[MenuId::GameType0].enabled);
  EXPECT_FALSE(g.menus[MenuId::Hint].enabled);
  EXPECT_FALSE(g.menus[MenuId::QuitGame].enabled);
}

// An easy board starts at 84 tiles, so two pairs leave 80. Each pair takes 2000 ms off the elapsed
// time.
TEST_F(RunGameTest, PlayedPairsScoreAndGiveTimeBack) {
  SetDifficulty(g, Difficulty::Easy);
  world.At(30000, [this] { PlayOnePair(); });
  world.At(31000, [this] { PlayOnePair(); });
  float elapsedAtQuit = 0;
  world.At(40000, [&] {
    elapsedAtQuit = g.session.elapsedMs;
    g.session.gameOver = true;
  });
  RunGame(g, GameType::Single);
  EXPECT_EQ(g.score(), 20);
  EXPECT_EQ(g.session.tilesLeft, 80);
  // 40000 minus the 100 ms quit pass minus 4000 gives 35900.
  EXPECT_EQ(elapsedAtQuit, 40000 - 100 - 4000);  // two pairs: 2 x 2000 ms; the quit pass is not counted
  EXPECT_EQ(Count(Effect::Match), 2);
}

// advanceWritten is the "Advance" setting expected in the file afterwards. normal and hard say
// which difficulty menu items are enabled. fanfares counts GrandFanfare plays.
struct FinalCase {
  Difficulty difficulty;
  int16_t advanceBefore;
  const char* advanceWritten;  // "" when the file is left alone
  int16_t advanceAfter;
  bool normal, hard;
  int fanfares;
};

class FinalLevelTest : public RunGameTest, public ::testing::WithParamInterface<FinalCase> {};

// Level 10 is set at 50 ms and the board is cleared at 20000. The move to level 11 ends the game
// with no scheduled quit, and the score is recorded through one name entry.
TEST_P(FinalLevelTest, TheEleventhLevelEndsTheGameAndUnlocksTheNextDifficulty) {
  const FinalCase c = GetParam();
  g.settings.advance = c.advanceBefore;
  SetDifficulty(g, c.difficulty);
  world.At(50, [this] { g.session.level = 10; });
  world.At(20000, [this] { ClearBoardNow(); });
  RunGame(g, GameType::Single);

  EXPECT_EQ(g.session.level, 11);
  EXPECT_EQ(Setting("Advance"), c.advanceWritten);
  EXPECT_EQ(g.settings.advance, c.advanceAfter);
  for (MenuId id : {MenuId::Diff0Normal, MenuId::Diff1Normal, MenuId::Diff2Normal})
    EXPECT_EQ(g.menus[id].enabled, c.normal);
  for (MenuId id : {MenuId::Diff0Hard, MenuId::Diff1Hard, MenuId::Diff2Hard}) EXPECT_EQ(g.menus[id].enabled, c.hard);
  EXPECT_EQ(Count(Effect::GrandFanfare), c.fanfares);
  ASSERT_NE(BoxTitled("恭喜破關"), nullptr);
  ASSERT_NE(BoxTitled("提示"), nullptr);
  EXPECT_EQ(BoxTitled("恭喜破關")->text.rfind("真是厲害!!恭喜完成此難度的所有關卡!!\r\n", 0), 0u);
  EXPECT_TRUE(g.scoreQualified);
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "ShowNameEntry"), 1);
  EXPECT_EQ(world.calls.back(), "ShowTitleScreen");
}

// Advance is raised only when it is below the difficulty's index plus 1. Normal with advance 3
// leaves the setting unwritten. Only Hard plays the grand fanfare twice.
INSTANTIATE_TEST_SUITE_P(Difficulties, FinalLevelTest,
                         ::testing::Values(FinalCase{Difficulty::Easy, 0, "1", 1, true, false, 1},
                                           FinalCase{Difficulty::Normal, 1, "2", 2, true, true, 1},
                                           FinalCase{Difficulty::Hard, 2, "3", 3, true, true, 2},
                                           FinalCase{Difficulty::Normal, 3, "", 3, true, true, 1}),
                         [](const auto& info) {
                           // Names such as difficulty1_advance3 keep the two Normal rows apart.
                           return "difficulty" + std::to_string(DifficultyIndex(info.param.difficulty)) + "_advance" +
                                  std::to_string(info.param.advanceBefore);
                         });

// Two local players, with score2 set far above score. The bonus uses the final level's row of the
// table. score ends as score2 plus the bonus, so the better of the two scores is the one carried
// forward.
TEST_F(RunGameTest, TheEleventhLevelBonusUsesTheLastRowAndTheBetterScore) {
  SetDifficulty(g, Difficulty::Easy);
  world.At(50, [this] {
    g.session.level = 10;
    g.session.livesLeft = 1;
    g.session.hintsLeft = 0;
    g.score2() = 100000;
  });
  world.At(100000, [this] { ClearBoardNow(); });
  RunGame(g, GameType::TwoPlayersLocal);
  // 8 x (200 - 100) + 2 x 100 + 12 x 500 + 1 x 50 = 7050, added to both.
  EXPECT_EQ(g.score(), 107050);
  EXPECT_NE(BoxTitled("恭喜破關")->text.find("累計總得分為 107050 分"), std::string::npos);
}

// A deadlock with lives left costs one life (2 to 1), plays NoMoves and reshuffles only the tiles
// still standing. No game-over box appears.
TEST_F(RunGameTest, ADeadlockCostsALifeAndReshuffles) {
  SetDifficulty(g, Difficulty::Easy);
  std::vector<std::pair<int, int>> before, after;
  world.At(5000, [&] {
    // Row 1 is emptied and the count lowered by those 12 tiles (84 to 72) to keep tilesLeft
    // consistent.
    for (int c = 1; c <= 12; ++c) g.board.grid[c][1].present = false;  // a gap the reshuffle must keep
    g.session.tilesLeft = 72;
    g.session.state = SessionState::NoMovesLeft;
  });
  world.At(6000, [&] {
    for (int c = 0; c < kGridColumns; ++c)
      for (int r = 0; r < kGridRows; ++r)
        if (g.board.grid[c][r].present) after.emplace_back(c, r);
  });
  Quit(7000);
  RunGame(g, GameType::Single);
  EXPECT_EQ(g.session.livesLeft, 1);
  EXPECT_EQ(Count(Effect::NoMoves), 1);
  EXPECT_EQ(after.size(), 72u);
  EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](auto cell) { return cell.second == 1; }));
  EXPECT_EQ(BoxTitled("殘局"), nullptr);
  // Said on the board too, for a player without sound.
  EXPECT_EQ(world.messages, std::vector<std::string>{"已無牌可消除，扣一條生命，重新洗牌。"});
}

// A deadlock with no lives left ends the game. The final score is the better of 400 and 450, and
// 450 falls short of the 500 in tenth place, so no name entry is shown.
TEST_F(RunGameTest, TheLastLifeEndsTheGame) {
  SetDifficulty(g, Difficulty::Easy);
  g.scoreTables[0][9].score = 500;
  world.At(5000, [this] {
    g.session.livesLeft = 0;
    g.score() = 400;
    g.score2() = 450;
    g.session.state = SessionState::NoMovesLeft;
  });
  RunGame(g, GameType::Single);
  ASSERT_NE(BoxTitled("殘局"), nullptr);
  EXPECT_EQ(BoxTitled("殘局")->text, "已無牌可消除，遊戲結束。");
  EXPECT_EQ(world.sounds, (std::vector<Effect>{Effect::NoMoves, Effect::GameOver}));
  EXPECT_EQ(g.score(), 450);
  EXPECT_FALSE(g.scoreQualified);  // 450 does not beat the tenth place
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "ShowNameEntry"), 0);
}

struct TimeUpCase {
  int16_t lives;
  float score, score2;
  const char* text;
  float finalScore;
};

// Time runs out at 200 s with no quit scheduled. Each remaining life is worth 50 points, added to
// score only, so 3 lives give 150 and 2 give 100. The final score is the better of the two totals.
TEST_F(RunGameTest, RunningOutOfTimeTurnsLivesIntoPoints) {
  const TimeUpCase cases[] = {
      {3, 1000, 0, "時間能量用盡，遊戲結束。\r\n剩餘生命能量可以獲得 150 分\r\n累計總得分為 1150 分", 1150},
      // The second player's score gets no life points but wins when better.
      {2, 1000, 5000, "時間能量用盡，遊戲結束。\r\n剩餘生命能量可以獲得 100 分\r\n累計總得分為 1100 分", 5000},
  };
  for (const TimeUpCase& c : cases) {
    // Each case gets its own world and game, so boxes, tick and settings do not carry over between
    // cases.
    TestWorld p;
    Game game(p);
    SetDifficulty(game, Difficulty::Easy);
    p.At(100, [&] {
      game.session.livesLeft = c.lives;
      game.score() = c.score;
      game.score2() = c.score2;
    });
    RunGame(game, GameType::TwoPlayersLocal);
    ASSERT_EQ(p.boxes.size(), 1u);
    EXPECT_EQ(p.boxes[0].title, "殘局");
    EXPECT_EQ(p.boxes[0].text, c.text);
    EXPECT_EQ(game.score(), c.finalScore);
    EXPECT_EQ(p.tick, 200000u);
  }
}

// The tick starts 50000 ms before the unsigned counter wraps. 200000 ms later it reads 0xFFFFFFFF
// - 50000 + 200000 mod 2^32 = 149999, so time up still comes after the full limit.
TEST_F(RunGameTest, TheClockRunsOnAcrossTheTickCountersWrap) {
  SetDifficulty(g, Difficulty::Easy);
  world.tick = 0xFFFFFFFFu - 50000;
  RunGame(g, GameType::Single);
  ASSERT_NE(BoxTitled("殘局"), nullptr);
  EXPECT_EQ(world.tick, 200000u - 50000 - 1);
}

TEST_F(RunGameTest, ABoardClearedAsTheTimeRunsOutIsTimeUp) {
  SetDifficulty(g, Difficulty::Easy);
  world.At(200000, [this] { ClearBoardNow(); });
  RunGame(g, GameType::Single);
  EXPECT_EQ(g.session.level, 0);
  EXPECT_EQ(BoxTitled("成功"), nullptr);
  ASSERT_NE(BoxTitled("殘局"), nullptr);
  EXPECT_EQ(Count(Effect::GameOver), 1);
}

// While paused, hint and reshuffle are off and do nothing, whether chosen
// from the menu or by their keys; they come back with the game.
TEST_F(RunGameTest, APausedGameTakesNoHintAndNoReshuffle) {
  // Pausing disables hint and reshuffle. Running both commands while paused must add no calls, use
  // no hint (4 stays 4) and take no life (2 stays 2).
  SetDifficulty(g, Difficulty::Easy);
  bool tipOpen = true, refleshOpen = true;
  size_t callsAtPause = 0;
  world.At(1000, [&] {
    PauseCommand(g);
    callsAtPause = world.calls.size();
    tipOpen = g.menus[MenuId::Hint].enabled;
    refleshOpen = g.menus[MenuId::Reshuffle].enabled;
    RunMenuCommand(g, MenuId::Hint);
    RunMenuCommand(g, MenuId::Reshuffle);
  });
  std::vector<std::string> callsWhilePaused;
  world.At(2000, [&] {
    callsWhilePaused.assign(world.calls.begin() + static_cast<std::ptrdiff_t>(callsAtPause), world.calls.end());
    PauseCommand(g);
  });
  Quit(3000);
  RunGame(g, GameType::Single);
  EXPECT_FALSE(tipOpen);
  EXPECT_FALSE(refleshOpen);
  EXPECT_TRUE(callsWhilePaused.empty()) << callsWhilePaused.front();
  EXPECT_EQ(g.session.hintsLeft, 4);
  EXPECT_EQ(g.session.livesLeft, 2);
  EXPECT_EQ(Count(Effect::Hint), 0);
  EXPECT_EQ(Count(Effect::NoMoves), 0);
}

// The game is scheduled before RunGame starts it from the paused session. At +500 both items are
// still off, and the PauseCommand that resumes turns them on together.
TEST_F(RunGameTest, AGameStartedPausedOffersNoHintUntilItResumes) {
  QuitASingleGameWhilePaused();
  bool tipAtStart = true;
  bool tipAfterResume = false;
  world.At(world.tick + 500, [&] {
    tipAtStart = g.menus[MenuId::Hint].enabled || g.menus[MenuId::Reshuffle].enabled;
    PauseCommand(g);
    tipAfterResume = g.menus[MenuId::Hint].enabled && g.menus[MenuId::Reshuffle].enabled;
  });
  Quit(world.tick + 1000);
  RunGame(g, GameType::Single);
  EXPECT_FALSE(tipAtStart);
  EXPECT_TRUE(tipAfterResume);
}

// Every change of a count shows on the strip at once: before the box that
// reports it, and from a hint while the driver is in its wait.
TEST_F(RunGameTest, TheStripShowsEveryNewCountAtOnce) {
  // DrawBar records the text barText builds at each redraw. The hint must redraw the strip with 3
  // hints before HintCommand returns. The time-up box must follow a strip showing 1000 plus 150
  // for the 3 lives set at 2000.
  SetDifficulty(g, Difficulty::Easy);
  world.barText = [this] {
    return "hints " + std::to_string(g.session.hintsLeft) + " score " + std::to_string(static_cast<int>(g.score()));
  };
  world.At(1000, [this] {
    g.score() = 1000;
    HintCommand(g);
    world.calls.push_back("after hint");
  });
  world.At(2000, [this] { g.session.livesLeft = 3; });
  RunGame(g, GameType::Single);
  const auto hint = std::find(world.calls.begin(), world.calls.end(), "after hint");
  ASSERT_NE(hint, world.calls.end());
  EXPECT_NE(std::find(world.calls.begin(), hint, "DrawBar hints 3 score 1000"), hint);
  const auto box = std::find(world.calls.begin(), world.calls.end(), "MessageBox 殘局");
  ASSERT_NE(box, world.calls.end());
  EXPECT_NE(std::find(world.calls.begin(), box, "DrawBar hints 3 score 1150"), box);
}

// A modal box open during a level stands the level clock, in every game
// type, as a pause does; so does a window the window opens itself.
TEST_F(RunGameTest, AModalBoxStandsTheClock) {
  // Each way of opening a modal stands the level clock for the 30000 ms modalMs that the test
  // world holds it open. Quitting at 50000 should therefore leave about 20000 ms elapsed.
  struct BoxCase {
    const char* name;
    GameType gameType;
    std::function<void(Game&)> open;
  };
  const BoxCase cases[] = {
      {"SinglePlay", GameType::Single, [](Game& game) { game.dialogs.ShowMessageBox("盒子", "Parvek", MessageIcon::None); }},
      {"TwoPlayers", GameType::TwoPlayersLocal, [](Game& game) { game.dialogs.AskYesNo("問題", "Parvek"); }},
      {"CoopLinkLost", GameType::NetworkCoop, [](Game& game) { FallBackToSingle(game, kLinkLostText); }},
      {"WindowOfItsOwn", GameType::Single,
       [](Game& game) {
         // ModalScope marks modalTime for its lifetime, so a wait inside it counts as modal time,
         // just like a box.
         const ModalScope open(game.modalTime);
         game.loop.WaitYielding(30000);
       }},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh host with an open link per case, so the co-op case has a link to lose and earlier
    // boxes do not count.
    TestWorld p;
    Game game(p);
    SetDifficulty(game, Difficulty::Easy);
    game.session.isHost = true;
    p.linkOpen = true;
    p.modalMs = 30000;
    float elapsedAfter = 0;
    p.At(5000, [&] { c.open(game); });
    p.At(50000, [&] {
      elapsedAfter = game.session.elapsedMs;
      game.session.gameOver = true;
    });
    RunGame(game, c.gameType);
    EXPECT_NEAR(elapsedAfter, 20000, 100);
  }
}

// Paused for 60 s, time up comes at 260000 instead of 200000. The doorbell plays on pause and on
// resume, but the pause screen is shown once.
TEST_F(RunGameTest, PauseFreezesTheClock) {
  SetDifficulty(g, Difficulty::Easy);
  world.At(1000, [this] { PauseCommand(g); });
  world.At(61000, [this] { PauseCommand(g); });
  RunGame(g, GameType::Single);
  EXPECT_EQ(world.tick, 260000u);  // time up 60 s late
  EXPECT_EQ(Count(Effect::Doorbell), 2);
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "ShowPauseScreen"), 1);
}

// The clear and the pause arrive in the same callback. The level-up waits for the resume at 30000,
// so the level is still 0 while paused.
TEST_F(RunGameTest, AStateReportedBeforeAPauseIsHandledAfterIt) {
  SetDifficulty(g, Difficulty::Easy);
  world.At(1000, [this] {
    ClearBoardNow();
    PauseCommand(g);
  });
  int16_t levelWhilePaused = -1;
  world.At(30000, [&] {
    levelWhilePaused = g.session.level;
    PauseCommand(g);
  });
  Quit(40000);
  RunGame(g, GameType::Single);
  EXPECT_EQ(levelWhilePaused, 0);
  EXPECT_EQ(g.session.level, 1);
}

// The quit while paused keeps both the flag and the unpause caption on the menu.
TEST_F(RunGameTest, APauseSurvivesTheEndOfAGame) {
  SetDifficulty(g, Difficulty::Easy);
  world.At(1000, [this] { PauseCommand(g); });
  Quit(5000);
  RunGame(g, GameType::Single);
  EXPECT_TRUE(g.session.paused);
  EXPECT_EQ(g.menus[MenuId::Pause].caption, "取消暫停(&P)");

  // The next game starts with its clock standing until the player resumes.
  float elapsedAtQuit = 0;
  world.At(world.tick + 10000, [this] { PauseCommand(g); });
  world.At(world.tick + 20000, [&] {
    elapsedAtQuit = g.session.elapsedMs;
    g.session.gameOver = true;
  });
  RunGame(g, GameType::Single);
  // Per the line's own comment, the clock counts only between the resume and the last full pass.
  EXPECT_EQ(elapsedAtQuit, 10000);  // counted from the last paused pass (+9900) to the last full one (+19900)
}

// The host's network game starts unpaused whatever the last game left. It sends one board for
// level 0 and one for level 1 after the clear, 238 messages each as these tests count them.
TEST_F(RunGameTest, AHostsNetworkGameAfterAPausedOneRunsUnpaused) {
  QuitASingleGameWhilePaused();
  g.session.isHost = true;
  world.linkOpen = true;
  std::string captionAtStart;
  world.At(world.tick + 50, [&] { captionAtStart = g.menus[MenuId::Pause].caption; });
  world.At(world.tick + 1000, [this] { ClearBoardNow(); });
  Quit(world.tick + 2000);
  RunGame(g, GameType::NetworkCoop);
  EXPECT_EQ(captionAtStart, "暫停(&P)");
  EXPECT_EQ(g.session.level, 1);
  EXPECT_EQ(world.sent.size(), 2 * 238u);  // the cleared board moved the host on to the next
}

// A separate host game deals and sends boards for levels 0 and 1. SentStream(238) takes the second
// transfer only. The guest must end unpaused on level 1 with the host's grid and nothing left
// pending.
TEST_F(RunGameTest, AGuestsNetworkGameAfterAPausedOneTakesTheHostsNextLevel) {
  TestWorld hostPort;
  Game host(hostPort);
  DealLevel(host);
  SendBoard(host);
  const std::string firstBoard = hostPort.SentStream();
  host.session.level = 1;
  DealLevel(host);
  SendBoard(host);
  const std::string nextBoard = hostPort.SentStream(238);

  QuitASingleGameWhilePaused();
  g.session.isHost = false;
  world.linkOpen = true;
  world.At(world.tick + 50, [&] { OnDataArrival(g, firstBoard); });
  world.At(world.tick + 1000, [&] {
    ClearBoardNow();
    OnDataArrival(g, nextBoard);
  });
  Quit(world.tick + 2000);
  RunGame(g, GameType::NetworkCoop);
  EXPECT_FALSE(g.session.paused);
  EXPECT_EQ(g.session.level, 1);
  EXPECT_TRUE(g.board.grid == host.board.grid);
  EXPECT_TRUE(g.net.pending.empty());
}

// The host takes the life, reshuffles and sends one new board after the first, for 2 x 238
// messages in all. The guest, fed that second stream while in its own deadlock, must end with the
// host's grid, tile count and one life.
TEST_F(RunGameTest, ADeadlockBothMachinesFindSendsTheHostsReshuffledBoardOnce) {
  SetDifficulty(g, Difficulty::Easy);
  g.session.isHost = true;
  world.linkOpen = true;
  std::string firstBoard;
  BoardGrid dealt{};
  // Both machines find no move after the same pair.
  world.At(5000, [&] {
    firstBoard = world.SentStream();
    dealt = g.board.grid;
    g.session.state = SessionState::NoMovesLeft;
  });
  Quit(6000);
  RunGame(g, GameType::NetworkCoop);
  // Exactly two transfers shows the host does not send again for the same deadlock.
  ASSERT_EQ(world.sent.size(), 2 * 238u);
  EXPECT_EQ(world.sent[238].rfind("sendDiff,0,0,1,4,", 0), 0u);  // a life less
  EXPECT_EQ(world.sent[240], "StartDataSet,1,17,12,0*&^");
  EXPECT_FALSE(g.board.grid == dealt);

  TestWorld guestPort;
  Game guest(guestPort);
  SetDifficulty(guest, Difficulty::Easy);
  guestPort.linkOpen = true;
  guestPort.At(50, [&] { OnDataArrival(guest, firstBoard); });
  guestPort.At(5000, [&] {
    guest.session.state = SessionState::NoMovesLeft;
    OnDataArrival(guest, world.SentStream(238));
  });
  guestPort.At(6000, [&] { guest.session.gameOver = true; });
  RunGame(guest, GameType::NetworkCoop);
  EXPECT_TRUE(guest.board.grid == g.board.grid);
  EXPECT_EQ(guest.session.tilesLeft, g.session.tilesLeft);
  EXPECT_EQ(guest.session.livesLeft, 1);
}

// Each start is scheduled at +500 inside an easy single game started just before. The difficulty
// stays easy, PlayCount rises once per outer start, the session is not made a host and no
// connection dialog opens.
TEST_F(RunGameTest, AStartWhileAGameRunsChangesNothing) {
  // Start commands are queued: F1 then F3 serves the second inside the first game.
  const std::pair<const char*, std::function<void()>> starts[] = {
      {"single, Hard", [this] { StartLocalGame(g, Difficulty::Hard, GameType::Single); }},
      {"two players, Hard", [this] { StartLocalGame(g, Difficulty::Hard, GameType::TwoPlayersLocal); }},
      {"host, Hard", [this] { StartHostGame(g, Difficulty::Hard); }},
      {"guest", [this] { StartGuestJoin(g); }},
  };
  int plays = 0;
  for (const auto& [name, start] : starts) {
    SCOPED_TRACE(name);
    std::string difficultyAfter;
    world.At(world.tick + 500, start);
    world.At(world.tick + 600, [&] { difficultyAfter = DifficultyWord(g.session.difficulty); });
    Quit(world.tick + 1000);
    StartLocalGame(g, Difficulty::Easy, GameType::Single);
    ++plays;
    EXPECT_EQ(difficultyAfter, "easy");
    EXPECT_EQ(g.session.difficulty, Difficulty::Easy);
    EXPECT_EQ(Setting("PlayCount"), std::to_string(plays));
    EXPECT_FALSE(g.session.isHost);
    EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "ShowConnectionDialog"), 0);
  }
}

// Each yield adds 5000 s to the wall clock. Once the wait reads past 20000 s, it gives up:
// LinkLost plays, the game turns single, the machine becomes host and deals its own normal board.
TEST_F(RunGameTest, TheGuestsWaitEndsInSinglePlay) {
  SetDifficulty(g, Difficulty::Normal);
  g.session.isHost = false;
  g.session.peerReady = false;
  world.linkOpen = true;
  world.wallSecondsPerYield = 5000;
  world.At(1000, [this] { g.session.gameOver = true; });
  RunGame(g, GameType::NetworkCoop);
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, "等待時間太久,連線中斷,變成單人過關模式.");
  EXPECT_EQ(world.sounds.front(), Effect::LinkLost);
  EXPECT_EQ(g.session.gameType, GameType::Single);
  EXPECT_TRUE(g.session.isHost);
  EXPECT_FALSE(g.session.peerReady);
  EXPECT_EQ(g.session.tilesLeft, 112);  // a local normal board was dealt
  // Five yields of 5000 s: the first reading past 20000 s ends the wait.
  EXPECT_GE(world.wallSeconds, 25000);
}

// Giving up ends the wait before the wall clock passes 20000 s, with no box.
TEST_F(RunGameTest, GivingUpEndsTheGuestsWaitForABoard) {
  AGuestToWaitForABoard();
  world.At(1000, [this] { g.session.gameOver = true; });
  RunGame(g, GameType::NetworkCoop);
  EXPECT_TRUE(world.boxes.empty());
  EXPECT_LT(world.wallSeconds, 20000);
  EXPECT_EQ(world.calls.back(), "ShowTitleScreen");
}

// The host leaves at 500 ms. Exactly one box must report it before single play on a fresh board.
TEST_F(RunGameTest, AHostThatLeavesEndsTheGuestsWaitOnce) {
  AGuestToWaitForABoard();
  world.At(500, [this] { world.linkOpen = false; });
  world.At(3000, [this] { g.session.gameOver = true; });
  RunGame(g, GameType::NetworkCoop);
  ExpectPlaysAloneAfterOneLoss();
}

// The host's board came in, then the link closed, before the guest's game
// began: the close was reported while no game ran, so the game finds it.
TEST_F(RunGameTest, ALinkClosedBeforeTheGuestsGameBeganEndsNetworkPlayOnce) {
  // The board arrives and the link closes before RunGame begins. The game must find the closed
  // link at its start and report it once.
  AGuestToWaitForABoard();
  TestWorld hostPort;
  Game host(hostPort);
  SetDifficulty(host, Difficulty::Normal);
  DealLevel(host);
  SendBoard(host);
  OnDataArrival(g, hostPort.SentStream());
  ASSERT_TRUE(g.session.peerReady);
  world.linkOpen = false;
  world.At(3000, [this] { g.session.gameOver = true; });
  RunGame(g, GameType::NetworkCoop);
  ExpectPlaysAloneAfterOneLoss();
}

// A guest that falls back in a handler while it waits for a board (the
// socket reports the link lost, or the host says goodbye) plays alone on a
// board of its own, after one message: not on the transfer it had begun,
// whose tiles its count does not match.
struct WaitEndCase {
  const char* name;
  std::function<void(Game&)> event;
  const char* text;
};
void PrintTo(const WaitEndCase& c, std::ostream* os) { *os << c.name; }

class GuestWaitEndTest : public RunGameTest, public ::testing::WithParamInterface<WaitEndCase> {};

// At 400 a transfer begins with a single tile. The fallback at 500 must throw it away and deal a
// full normal board.
TEST_P(GuestWaitEndTest, AFallBackDuringTheWaitDealsABoardOfItsOwn) {
  AGuestToWaitForABoard();
  world.At(400, [this] { OnDataArrival(g, "StartDataSet,1,17,12,0*&^DataSetMj,1,1,1,0,0,0*&^"); });
  world.At(500, [this] { GetParam().event(g); });
  world.At(3000, [this] { g.session.gameOver = true; });
  RunGame(g, GameType::NetworkCoop);
  ASSERT_EQ(world.boxes.size(), 1u);
  EXPECT_EQ(world.boxes[0].text, GetParam().text);
  EXPECT_EQ(g.session.gameType, GameType::Single);
  EXPECT_EQ(g.session.tilesLeft, 112);
  // Present tiles are counted directly, so tilesLeft and the board are checked against each other.
  int tiles = 0;
  for (const auto& column : g.board.grid)
    for (const BoardCell& cell : column) tiles += cell.present;
  EXPECT_EQ(tiles, 112);
}

INSTANTIATE_TEST_SUITE_P(
    Events, GuestWaitEndTest,
    ::testing::Values(WaitEndCase{"TheSocketReportsTheLinkLost", [](Game& g) { LinkLost(g); }, kLinkLostText},
                      WaitEndCase{"TheSocketReportsItAsTheLinkCloses",
                                  [](Game& g) {
                                    // Here g.link is the TestWorld, so the cast lets the link
                                    // close before LinkLost is reported.
                                    static_cast<TestWorld&>(g.link).linkOpen = false;
                                    LinkLost(g);
                                  },
                                  kLinkLostText},
                      WaitEndCase{"TheHostSaysGoodbye", [](Game& g) { OnDataArrival(g, "BreakConn,1,,,*&^"); },
                                  "對方選擇離線,所以連線已經中斷,目前狀態變成單人過關模式."}),
    [](const auto& info) { return info.param.name; });

// One hard board is sent before the quit at 500. Ending the game closes the link, and the cursor
// is shown once.
TEST_F(RunGameTest, TheHostSendsEveryLevelsBoardAndClosesTheLinkAtTheEnd) {
  SetDifficulty(g, Difficulty::Hard);
  g.session.isHost = true;
  world.linkOpen = true;
  Quit(500);
  RunGame(g, GameType::NetworkCoop);
  ASSERT_EQ(world.sent.size(), 238u);
  EXPECT_EQ(world.sent.front(), "sendDiff,2,0,4,8,0*&^");
  EXPECT_FALSE(world.linkOpen);
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "ShowCursor"), 1);
}

// A game type value outside the enum is played as single on the easy time limit, with no cursor
// call.
TEST_F(RunGameTest, AnUnknownGameTypePlaysSingle) {
  SetDifficulty(g, Difficulty::Easy);
  Quit(500);
  RunGame(g, static_cast<GameType>(7));
  EXPECT_EQ(g.session.gameType, GameType::Single);
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "ShowCursor"), 0);
  EXPECT_EQ(g.session.timeLimit, 200);
}

// Hard sets a 240 s limit, 8 hints, 4 lives and a 144-tile board. Starting the game writes a
// PlayCount of 1.
TEST_F(RunGameTest, StartLocalGameCountsThePlay) {
  world.At(500, [this] { g.session.gameOver = true; });
  StartLocalGame(g, Difficulty::Hard, GameType::TwoPlayersLocal);
  EXPECT_EQ(g.session.difficulty, Difficulty::Hard);
  EXPECT_EQ(g.session.timeLimit, 240);
  EXPECT_EQ(g.session.hintsLeft, 8);
  EXPECT_EQ(g.session.livesLeft, 4);
  EXPECT_EQ(Setting("PlayCount"), "1");
  EXPECT_EQ(g.session.tilesLeft, 144);
}

}  // namespace
}  // namespace parvek
