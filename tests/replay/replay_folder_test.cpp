// SPDX-License-Identifier: GPL-3.0-or-later
// The replays kept in the data folder: the newest twenty, in files whose
// names sort by the time each game ended (two in one second included), and a
// folder that cannot be made told as the write's error.
#include <gtest/gtest.h>

#include <algorithm>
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

Replay GameEndedAt(int64_t date, float score) {
  return {.header = {.programVersion = "3.0", .score = score, .level = 4, .date = date}, .journal = "entries"};
}

TEST(ReplayFolderTest, KeepsTheNewestTwentyOldestFirst) {
  const TempDir data;
  const std::string folder = ReplayFolder(data.path().string());
  // Out of order, and the newest three in the same second.
  std::vector<int64_t> dates;
  for (int64_t i = 0; i < 22; ++i) dates.push_back(1'780'000'000 + (i * 7919) % 23 * 60);
  dates.insert(dates.end(), 2, *std::max_element(dates.begin(), dates.end()));
  std::string path;
  for (size_t i = 0; i < dates.size(); ++i) {
    ASSERT_FALSE(KeepReplay(folder, GameEndedAt(dates[i], static_cast<float>(i)), path));
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  const std::vector<std::string> kept = ReplayFiles(folder);
  ASSERT_EQ(kept.size(), kReplaysKept);
  std::vector<int64_t> keptDates;
  for (const std::string& file : kept) {
    const auto replay = DecodeReplay(ReadFileBytes(file).value());
    ASSERT_TRUE(std::holds_alternative<Replay>(replay)) << file;
    keptDates.push_back(std::get<Replay>(replay).header.date);
  }
  std::vector<int64_t> newest = dates;
  std::sort(newest.begin(), newest.end());
  newest.erase(newest.begin(), newest.end() - kReplaysKept);
  EXPECT_EQ(keptDates, newest);
  // The last of the three in one second is the last file.
  EXPECT_EQ(std::get<Replay>(DecodeReplay(ReadFileBytes(kept.back()).value())).header.score, 23.0f);
}

TEST(ReplayFolderTest, OtherFilesAreNeitherListedNorRemoved) {
  const TempDir data;
  const std::string folder = ReplayFolder(data.path().string());
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/notes.txt") << "mine";
  std::string path;
  for (int64_t i = 0; i < 25; ++i) ASSERT_FALSE(KeepReplay(folder, GameEndedAt(1'780'000'000 + i, 1), path));
  EXPECT_EQ(ReplayFiles(folder).size(), kReplaysKept);
  EXPECT_TRUE(std::filesystem::exists(folder + "/notes.txt"));
}

TEST(ReplayFolderTest, AFolderThatCannotBeMadeIsTheError) {
  const TempDir data;
  std::ofstream(data.path() / "replays") << "a file where the folder should be";
  std::string path;
  EXPECT_TRUE(KeepReplay(ReplayFolder(data.path().string()), GameEndedAt(1'780'000'000, 1), path));
  EXPECT_FALSE(path.empty());
}

}  // namespace
}  // namespace parvek
