// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of each score in the local tables: kept past the newest twenty
// while its entry stays, gone once the entry leaves (pushed out by a better
// game, or the tables cleared), found again after the tables went through
// the score file; and a side file that is missing, damaged or names a file
// outside the folder costs none of the newest twenty and links nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/replay/replay_folder.h"
#include "core/replay/score_replays.h"
#include "core/scores/score_record_codec.h"
#include "core/support/file_bytes.h"
#include "harness/temp_dir.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kFirstDate = 1'780'000'000;

Replay EasyGameEndedAt(int64_t date, float score) {
  return {.header = {.programVersion = "3.0", .difficulty = Difficulty::Easy, .score = score, .level = 2, .date = date},
          .journal = "entries"};
}

ScoreTables EmptyTables() {
  ScoreTables tables;
  for (ScoreTable& table : tables) table.fill(EmptyScoreRecord());
  return tables;
}

ScoreRecord Entry(const std::string& name, float score) {
  ScoreRecord record = EmptyScoreRecord();
  record.name = name;
  record.score = score;
  record.level = 2;
  record.elapsedMs = 51234;
  record.gameTypeText = "單人";
  return record;
}

// Keeps `count` games that enter no table, one a minute after `from`.
void KeepGamesWithoutEntries(const std::string& folder, const ScoreTables& tables, int64_t from, int count) {
  std::string path;
  for (int i = 0; i < count; ++i)
    ASSERT_FALSE(KeepGameReplay(folder, EasyGameEndedAt(from + 60 * i, 10), tables, std::nullopt, path));
}

// The tables after a save and a load: each entry keeps the bytes it was
// read from.
ScoreTables ThroughTheScoreFile(const ScoreTables& tables) {
  return DecodeScoreTables(EncodeScoreTables(tables)).tables;
}

enum class Leaving { PushedOutByAGame, TablesCleared };

class ScoreReplayTest : public ::testing::TestWithParam<Leaving> {};

TEST_P(ScoreReplayTest, AScoresReplayOutlivesTwentyNewerGamesAndGoesWithTheScore) {
  const TempDir data;
  const std::string folder = ReplayFolder(data.path().string());
  ScoreTables tables = EmptyTables();
  const ScoreRecord champion = Entry("阿明", 5000);
  tables[0][0] = champion;
  std::string championPath;
  ASSERT_FALSE(KeepGameReplay(folder, EasyGameEndedAt(kFirstDate, 5000), tables, champion, championPath));
  KeepGamesWithoutEntries(folder, tables, kFirstDate + 60, 25);
  EXPECT_TRUE(fs::exists(championPath));
  EXPECT_EQ(ReplayFiles(folder).size(), kReplaysKept + 1);
  // The entry is known by what the score file gives back.
  EXPECT_EQ(ReplayOfEntry(folder, 0, ThroughTheScoreFile(tables)[0][0]), championPath);
  // Not another table's entry, nor another entry of its own.
  EXPECT_EQ(ReplayOfEntry(folder, 1, champion), std::nullopt);
  EXPECT_EQ(ReplayOfEntry(folder, 0, Entry("阿明", 4999)), std::nullopt);

  std::string path;
  if (GetParam() == Leaving::PushedOutByAGame) {
    // Ten better games fill the table; the last of them keeps its replay.
    for (int place = 0; place < kTablePlaces; ++place) tables[0][place] = Entry("小華", 9000.0f - place);
    ASSERT_FALSE(
        KeepGameReplay(folder, EasyGameEndedAt(kFirstDate + 10'000, 9000), tables, tables[0][0], path));
    EXPECT_EQ(ReplayOfEntry(folder, 0, tables[0][0]), path);
  } else {
    tables = EmptyTables();
    TidyScoreReplays(folder, tables);
  }
  EXPECT_FALSE(fs::exists(championPath));
  EXPECT_EQ(ReplayFiles(folder).size(), kReplaysKept);
  EXPECT_EQ(ReplayOfEntry(folder, 0, champion), std::nullopt);
  // The link is gone from the side file too: a stale link is dropped.
  for (const ScoreReplayLink& link : ReadScoreReplayLinks(folder))
    EXPECT_NE(link.file, fs::path(championPath).filename().string());
}

INSTANTIATE_TEST_SUITE_P(Leaving, ScoreReplayTest, ::testing::Values(Leaving::PushedOutByAGame, Leaving::TablesCleared));

TEST(ScoreReplaySideFileTest, ADamagedSideFileCostsNoneOfTheNewestAndLinksNothing) {
  const ScoreRecord entry = Entry("阿明", 5000);
  char identity[17];
  std::snprintf(identity, sizeof identity, "%016llx", static_cast<unsigned long long>(EntryIdentity(entry)));
  const std::string id(identity);
  const struct {
    const char* name;
    std::optional<std::string> text;  // none: no side file
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"not text", std::string("\x00\xff\x13parvek", 9)},
      {"another first line", "parvek score replays 2\n0 " + id + " 20260101-000000-00.pvrp\n"},
      {"a link to a file that is gone", "parvek score replays 1\n0 " + id + " 20200101-000000-00.pvrp\n"},
      {"a link out of the folder", "parvek score replays 1\n0 " + id + " ../outside.pvrp\n"},
      {"a link to a file that is no replay", "parvek score replays 1\n0 " + id + " notes.txt\n"},
      {"a table that does not exist", "parvek score replays 1\n3 " + id + " 20260101-000000-00.pvrp\n"},
      {"a short identity", "parvek score replays 1\n0 " + id.substr(1) + " 20260101-000000-00.pvrp\n"},
      {"a line cut short", "parvek score replays 1\n0 " + id},
      {"a folder instead", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir data;
    const std::string folder = ReplayFolder(data.path().string());
    fs::create_directories(folder);
    const std::string side = (fs::path(folder) / kScoreReplaysFileName).string();
    if (c.text) {
      ASSERT_FALSE(ReplaceFileBytes(side, *c.text));
    }
    if (std::string(c.name) == "a folder instead") fs::create_directories(side);
    // Files the links above would name, inside the folder and beside it.
    std::ofstream(data.path() / "outside.pvrp") << "x";
    std::ofstream(fs::path(folder) / "notes.txt") << "x";
    ScoreTables tables = EmptyTables();
    tables[0][0] = entry;
    KeepGamesWithoutEntries(folder, tables, kFirstDate, 25);
    const std::vector<std::string> kept = ReplayFiles(folder);
    ASSERT_EQ(kept.size(), kReplaysKept);
    EXPECT_EQ(std::get<Replay>(DecodeReplay(ReadFileBytes(kept.front()).value())).header.date, kFirstDate + 60 * 5);
    EXPECT_EQ(ReplayOfEntry(folder, 0, entry), std::nullopt);
    EXPECT_TRUE(fs::exists(data.path() / "outside.pvrp"));
    EXPECT_TRUE(fs::exists(fs::path(folder) / "notes.txt"));
  }
}

TEST(ScoreReplaySideFileTest, GoodLinesAroundABadOneStay) {
  const std::string text = "parvek score replays 1\n0 00000000000000aa 20260101-000000-00.pvrp\n"
                           "0 zz 20260101-000000-01.pvrp\n"
                           "2 ffffffffffffffff 20260101-000000-02.pvrp\n";
  const std::vector<ScoreReplayLink> links = ParseScoreReplayLinks(text);
  EXPECT_EQ(links, (std::vector<ScoreReplayLink>{{0, 0xaa, "20260101-000000-00.pvrp"},
                                                 {2, 0xffffffffffffffff, "20260101-000000-02.pvrp"}}));
}

}  // namespace
}  // namespace parvek
