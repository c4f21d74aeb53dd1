// Whole games recorded in virtual time and played back through a fresh core;
// the replay file's size; the replay reader's refusals.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "core/replay/replay_file.h"
#include "support/replay_worlds.h"

namespace parvek {
namespace {

struct GameCase {
  const char* name;
  MenuId start;
  uint32_t paceMs;
};

class RecordedGameTest : public ::testing::TestWithParam<GameCase> {};

TEST_P(RecordedGameTest, PlaysBackToTheSameBoardsScoresAndOutcomes) {
  const GameCase c = GetParam();
  Recording recording;
  recording.PlayPairs(c.paceMs);
  recording.Deliver(MenuInput(c.start));
  ASSERT_EQ(recording.g.session.level, 11) << "the scripted player clears every level";
  ASSERT_GT(recording.world.boards.size(), 11u);

  Playing playing(recording.recorder.Journal().Bytes());
  EXPECT_EQ(playing.playback.Play(playing.g), PlaybackEnd::Played);
  EXPECT_EQ(playing.world.boards, recording.world.boards);
  EXPECT_EQ(playing.g.score(), recording.g.score());
  EXPECT_EQ(playing.g.score2(), recording.g.score2());
  EXPECT_EQ(playing.g.session.level, recording.g.session.level);
  ASSERT_EQ(playing.world.boxes.size(), recording.world.boxes.size());
  for (size_t i = 0; i < playing.world.boxes.size(); ++i)
    EXPECT_EQ(playing.world.boxes[i].text, recording.world.boxes[i].text) << "box " << i;
  EXPECT_EQ(playing.world.sounds, recording.world.sounds);
  // A replay asks nobody for a name: it enters no score table.
  std::vector<std::string> recordedCalls = recording.world.calls;
  std::erase(recordedCalls, "ShowNameEntry");
  EXPECT_EQ(playing.world.calls, recordedCalls);
}

INSTANTIATE_TEST_SUITE_P(Games, RecordedGameTest,
                         ::testing::Values(GameCase{"single", MenuId::Diff0Easy, 2500},
                                           GameCase{"twoPlayers", MenuId::Diff1Easy, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaySizeTest, AFullElevenLevelGameFitsIn32KiB) {
  Recording recording;
  // A slow player: the longer the game, the longer its journal.
  recording.PlayPairs(3000);
  recording.Deliver(MenuInput(MenuId::Diff0Easy));
  ASSERT_EQ(recording.g.session.level, 11);
  const std::string file = EncodeReplay({{}, recording.recorder.Journal().Bytes()});
  std::cout << "full game: " << recording.world.tick / 1000 << " s, journal "
            << recording.recorder.Journal().Bytes().size() << " bytes, replay file " << file.size() << " bytes\n";
  EXPECT_LE(file.size(), 32u * 1024);
}

}  // namespace
}  // namespace parvek
