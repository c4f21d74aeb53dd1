// SPDX-License-Identifier: GPL-3.0-or-later
// The list of kept replays: newest first with each header's figures; a file
// that is damaged, cut short or from a newer version is listed without them,
// and a file of another kind is not listed; and a file that cannot be played
// is refused with its reason.
#include "core/replay/replay_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "core/replay/replay_folder.h"
#include "core/support/file_bytes.h"
#include "harness/temp_dir.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;

// The journal "entries" is not a game, which the refusal test's good-file case depends on.
Replay GameEndedAt(int64_t date, Difficulty difficulty, GameType type, float score, int16_t level) {
  return {.header = {.programVersion = "3.0",
                     .difficulty = difficulty,
                     .gameType = type,
                     .score = score,
                     .level = level,
                     .date = date},
          .journal = "entries"};
}

TEST(ReplayListTest, TheNewestComesFirstAndAFileThatDoesNotReadHasNoFigures) {
  const TempDir data;
  const std::string folder = ReplayFolder(data.path().string());
  const Replay games[] = {GameEndedAt(1'780'000'000, Difficulty::Easy, GameType::Single, 120, 1),
                          GameEndedAt(1'780'000'600, Difficulty::Hard, GameType::TwoPlayersLocal, 4567.5f, 7),
                          GameEndedAt(1'780'000'300, Difficulty::Normal, GameType::NetworkCoop, 980, 3)};
  std::string path;
  // KeepReplay returns false on success; each file's name sorts by its game's end date, not by the
  // order written.
  for (const Replay& game : games) ASSERT_FALSE(KeepReplay(folder, game, path));
  const std::string good = EncodeReplay(games[0]);
  std::string newer = good;
  newer[4] = 9;  // the format version
  std::string flipped = good;
  // The last byte belongs to the journal, and flipping it leaves a file that fails to read.
  flipped.back() ^= 0x55;
  const struct {
    const char* name;
    std::string bytes;
  } broken[] = {{"29990101-000000-00.pvrp", good.substr(0, good.size() / 2)},
                {"29990101-000000-01.pvrp", newer},
                {"29990101-000000-02.pvrp", flipped},
                {"29990101-000000-03.pvrp", "not a replay"}};
  for (const auto& b : broken) ASSERT_FALSE(ReplaceFileBytes((fs::path(folder) / b.name).string(), b.bytes));
  // A file of another kind, which must not be listed at all.
  std::ofstream(fs::path(folder) / "score-replays.txt") << "parvek score replays 1\n";

  const std::vector<ReplayListing> listed = ListReplays(folder);
  // Seven: the three kept replays and the four broken files, including the one that is no replay
  // at all; the text file is left out.
  ASSERT_EQ(listed.size(), 7u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(fs::path(listed[i].path).filename(), broken[3 - i].name);
    // A broken file is listed by its path but carries no header figures.
    EXPECT_FALSE(listed[i].header) << broken[3 - i].name;
  }
  // Dates 600, 300 and 0 seconds past the base put the second game first, then the third, then the
  // first.
  const size_t newestFirst[] = {1, 2, 0};
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(listed[4 + i].header);
    EXPECT_EQ(*listed[4 + i].header, games[newestFirst[i]].header);
  }
}

TEST(ReplayListTest, AFileThatCannotBePlayedIsRefusedWithItsReason) {
  const TempDir data;
  const std::string good = EncodeReplay(GameEndedAt(1'780'000'000, Difficulty::Easy, GameType::Single, 0, 0));
  const struct {
    std::string bytes;
    std::string reason;
  } cases[] = {
      {good.substr(0, 20), RefusalText(ReplayRefusal::CutShort)},
      {"PVRQ and more", RefusalText(ReplayRefusal::WrongMagic)},
      // Reads, but its journal is no game.
      {good, ""},
  };
  for (const auto& c : cases) {
    const std::string path = (data.path() / "game.pvrp").string();
    // Each case overwrites the same path, so only one file is read at a time.
    ASSERT_FALSE(ReplaceFileBytes(path, c.bytes));
    const auto read = ReadPlayableReplay(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    // The good file reads, but its playback refusal text is not fixed here, so only its being
    // non-empty is checked.
    if (!c.reason.empty()) {
      EXPECT_EQ(std::get<std::string>(read), c.reason);
    }
    EXPECT_FALSE(std::get<std::string>(read).empty());
  }
}

}  // namespace
}  // namespace parvek
