// SPDX-License-Identifier: GPL-3.0-or-later
// The leaderboard's score bound against whole games played through the rules
// on the test world: fast and slow players, one or two players, and lottery
// numbers leaning toward the best prizes. No game may end above the bound of
// the level it reached.
#include "core/scores/score_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/board/rules.h"
#include "core/game.h"
#include "core/session/commands.h"
#include "core/session/game_session.h"
#include "core/session/run_game.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

TEST(ScoreBoundTest, GrowsWithTheLevelAndTheBoardAndIsZeroOutsideTheLevels) {
  for (Difficulty difficulty : kDifficulties) {
    for (int16_t level = 1; level <= kLastLevelReached; ++level)
      EXPECT_GT(ScoreBound(difficulty, level), ScoreBound(difficulty, static_cast<int16_t>(level - 1)))
          << DifficultyWord(difficulty) << " " << level;
    EXPECT_EQ(ScoreBound(difficulty, -1), 0);
    EXPECT_EQ(ScoreBound(difficulty, 12), 0);
  }
  EXPECT_LT(ScoreBound(Difficulty::Easy, 5), ScoreBound(Difficulty::Normal, 5));
  EXPECT_LT(ScoreBound(Difficulty::Normal, 5), ScoreBound(Difficulty::Hard, 5));
  // Any other value plays as easy.
  EXPECT_EQ(ScoreBound(static_cast<Difficulty>(7), 3), ScoreBound(Difficulty::Easy, 3));
}

// One simulated player: how fast it plays, whether a second player joins,
// when it stops playing (to run out of time), and how far its random numbers
// lean toward the lottery's best prizes.
struct Player {
  int16_t difficulty;
  GameType gameType;
  uint32_t pairEveryMs;
  uint32_t stopsAtMs;
  double luckyShare;
};

Player RandomPlayer(std::mt19937& random) {
  constexpr uint32_t kPaces[] = {100, 200, 400, 1500, 4000};
  Player p{};
  p.difficulty = static_cast<int16_t>(random() % 3);
  p.gameType = random() % 2 ? GameType::TwoPlayersLocal : GameType::Single;
  p.pairEveryMs = kPaces[random() % std::size(kPaces)];
  p.stopsAtMs = random() % 4 == 0 ? static_cast<uint32_t>(random() % 3000000) : UINT32_MAX;
  p.luckyShare = (random() % 3) / 2.0;
  return p;
}

// The test world with random numbers of its own: the draw that follows a
// reseed (the lottery's) leans toward the best prizes as the player's luck
// says; every other number (the shuffles') is uniform.
class LuckyWorld : public TestWorld {
 public:
  LuckyWorld(std::mt19937& random, double luckyShare) : random_(random), luckyShare_(luckyShare) {}
  void Reseed() override {
    TestWorld::Reseed();
    lotteryNext_ = true;
  }
  float NextRandom() override {
    const bool lucky = lotteryNext_ && std::bernoulli_distribution(luckyShare_)(random_);
    lotteryNext_ = false;
    return std::uniform_real_distribution<float>(0.0f, lucky ? 0.2f : 0.99999f)(random_);
  }

 private:
  std::mt19937& random_;
  double luckyShare_;
  bool lotteryNext_ = false;
};

// A whole game on the test world, played pair after pair as a player would.
class SimulatedGame {
 public:
  SimulatedGame(const Player& player, std::mt19937& random) : port_(random, player.luckyShare), player_(player) {
    g.settingsFile = {"TesmoV3.0", (temp_.path() / "TesmoV3.0.tmp").string()};
  }

  void Play() {
    SetDifficulty(g, static_cast<Difficulty>(player_.difficulty));
    port_.At(player_.pairEveryMs, [this] { Step(); });
    RunGame(g, player_.gameType);
  }

 private:
  // Plays the first joinable pair, by turns for each player, unless a pair
  // is being resolved or the level is between outcomes.
  void Step() {
    if (g.session.gameOver) return;
    const bool ready = g.session.levelRunning && g.session.state == SessionState::Playing && g.session.tilesLeft > 0;
    if (ready && !resolving_ && port_.tick < player_.stopsAtMs) {
      ClearSelection(g, Selection::Hint);
      if (const auto pair = FindHintPair(g)) {
        const bool second = player_.gameType == GameType::TwoPlayersLocal && (++turn_ % 2 == 0);
        (second ? g.firstPick2 : g.firstPick) = Cell{pair->c1, pair->r1};
        (second ? g.secondPick2 : g.secondPick) = Cell{pair->c2, pair->r2};
        resolving_ = true;
        ResolvePicks(g);
        resolving_ = false;
      }
    }
    port_.At(port_.tick + player_.pairEveryMs, [this] { Step(); });
  }

  TempDir temp_;
  LuckyWorld port_;
  Player player_;
  bool resolving_ = false;
  int turn_ = 0;

 public:
  Game g{port_};
};

TEST(ScoreBoundTest, NoSimulatedGameEndsAboveTheBoundOfItsLevel) {
  std::mt19937 random(20240611);
  double closest = 0;
  int allCleared = 0;
  for (int game = 0; game < 300; ++game) {
    const Player player = RandomPlayer(random);
    SimulatedGame simulated(player, random);
    simulated.Play();
    const Game& g = simulated.g;
    ASSERT_TRUE(g.session.gameOver);
    const double bound = ScoreBound(static_cast<Difficulty>(player.difficulty), g.session.level);
    EXPECT_LE(g.player1.score, bound) << "game " << game << ": " << player.difficulty << " level "
                                      << g.session.level << " type " << static_cast<int>(player.gameType);
    closest = std::max(closest, g.player1.score / bound);
    if (g.session.level == kLastLevelReached) ++allCleared;
  }
  // The games reach every kind of end, the last level included.
  EXPECT_GT(allCleared, 0);
  RecordProperty("closest_to_bound", std::to_string(closest));
}

}  // namespace
}  // namespace parvek
