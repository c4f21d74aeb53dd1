// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which replay each local score-table entry came from. The score file has no
// room for it, so a side file in the replays folder, our own, names them:
//
//   parvek score replays 1
//   <table 0-2> <entry identity, 16 hex digits> <replay file name>
//
// one line a link. An entry is known by its table and its record's bytes in
// the score file, which a reload gives back unchanged. The replay of an entry
// still in the tables stays beyond the newest kReplaysKept; a link whose entry
// left the tables or whose file is gone is dropped. A missing or damaged side
// file names nothing, and no replay among the newest is lost through it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/replay/replay_file.h"
#include "core/scores/score_tables.h"

namespace parvek {

inline constexpr const char* kScoreReplaysFileName = "score-replays.txt";

struct ScoreReplayLink {
  size_t table = 0;
  uint64_t entry = 0;
  std::string file;  // a file name in the replays folder

  bool operator==(const ScoreReplayLink&) const = default;
};

// The identity of a score-table entry.
uint64_t EntryIdentity(const ScoreRecord& record);

// The links a side file's text holds; a line that does not read is left out,
// and a text that does not start as the side file does holds none.
std::vector<ScoreReplayLink> ParseScoreReplayLinks(std::string_view text);

// The links the side file in `folder` holds; a line that does not read is
// left out, and a missing or unreadable file holds none.
std::vector<ScoreReplayLink> ReadScoreReplayLinks(const std::string& folder);

// Keeps the replay of a game that has just ended, as KeepReplay does, beside
// the replays of the entries in `tables`; `entered` is the record the game
// put into its difficulty's table, if it did. `path` gets the replay's path.
// Why the replay or the side file could not be written, if either could not.
std::error_code KeepGameReplay(const std::string& folder, const Replay& replay, const ScoreTables& tables,
                               const std::optional<ScoreRecord>& entered, std::string& path);

// After the tables changed without a game (cleared): drops the links of the
// entries gone and the old replays no entry keeps any more.
void TidyScoreReplays(const std::string& folder, const ScoreTables& tables);

// The path of the replay of entry `record` of table `table`, when a link
// names a file that is there.
std::optional<std::string> ReplayOfEntry(const std::string& folder, size_t table, const ScoreRecord& record);

}  // namespace parvek
