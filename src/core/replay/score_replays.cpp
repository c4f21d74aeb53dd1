// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/score_replays.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "core/replay/replay_folder.h"
#include "core/scores/score_record_codec.h"
#include "core/support/file_bytes.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;

// The side file's text must start with exactly this line, or it holds no links.
constexpr std::string_view kFirstLine = "parvek score replays 1";

std::string SideFile(const std::string& folder) { return (fs::path(folder) / kScoreReplaysFileName).string(); }

// A link's line read, or none. The file name must be a plain replay file name:
// a link never reaches outside the folder.
std::optional<ScoreReplayLink> ReadLink(std::string_view line) {
  ScoreReplayLink link;
  const char* end = line.data() + line.size();
  // The table must be a decimal number below kScoreTableCount, followed by exactly one space.
  auto [afterTable, tableError] = std::from_chars(line.data(), end, link.table);
  if (tableError != std::errc() || link.table >= static_cast<size_t>(kScoreTableCount) || afterTable == end ||
      *afterTable != ' ')
    return std::nullopt;
  const char* identityStart = afterTable + 1;
  // from_chars takes as many hex digits as it finds, so the length test demands exactly 16; any
  // other count is refused, as is a missing space after them.
  auto [afterIdentity, identityError] = std::from_chars(identityStart, end, link.entry, 16);
  if (identityError != std::errc() || afterIdentity - identityStart != 16 || afterIdentity == end ||
      *afterIdentity != ' ')
    return std::nullopt;
  link.file.assign(afterIdentity + 1, end);
  const fs::path name(link.file);
  // A name with a directory part, such as one holding a slash or a leading "..", differs from its
  // own filename() and is refused, as is any name without the replay extension.
  if (name.filename() != name || name.extension() != kReplayExtension) return std::nullopt;
  return link;
}

std::string FormatLinks(const std::vector<ScoreReplayLink>& links) {
  std::string text(kFirstLine);
  text += '\n';
  for (const ScoreReplayLink& link : links) {
    char identity[17];
    // Sixteen hex digits and the terminator fill the 17 bytes. Example: table 1, entry 0xab and
    // file a.pvrp make the line "1 00000000000000ab a.pvrp".
    std::snprintf(identity, sizeof identity, "%016llx", static_cast<unsigned long long>(link.entry));
    text += std::to_string(link.table) + ' ' + identity + ' ' + link.file + '\n';
  }
  return text;
}

// The links whose entry is in `tables` and whose file is in `folder`.
std::vector<ScoreReplayLink> LiveLinks(const std::string& folder, std::vector<ScoreReplayLink> links,
                                       const ScoreTables& tables) {
  // A link stays only when its file is a regular file in the folder and some record in its table
  // has the same identity.
  std::erase_if(links, [&](const ScoreReplayLink& link) {
    std::error_code ignored;
    if (!fs::is_regular_file(fs::path(folder) / link.file, ignored)) return true;
    for (const ScoreRecord& record : tables[link.table])
      if (EntryIdentity(record) == link.entry) return false;
    return true;
  });
  return links;
}

std::set<std::string> FilesOf(const std::vector<ScoreReplayLink>& links) {
  std::set<std::string> files;
  for (const ScoreReplayLink& link : links) files.insert(link.file);
  return files;
}

std::error_code WriteLinks(const std::string& folder, const std::vector<ScoreReplayLink>& links) {
  return ReplaceFileBytes(SideFile(folder), FormatLinks(links));
}

}  // namespace

uint64_t EntryIdentity(const ScoreRecord& record) {
  // FNV-1a, 64 bits: thirty entries never meet by chance.
  uint64_t hash = 0xcbf29ce484222325u;
  // The hash runs over the record's encoded bytes, so two records that encode alike share one
  // identity.
  for (const char byte : EncodeScoreRecord(record)) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3u;
  }
  return hash;
}

std::vector<ScoreReplayLink> ParseScoreReplayLinks(std::string_view text) {
  std::vector<ScoreReplayLink> links;
  std::istringstream lines{std::string(text)};
  std::string line;
  // A missing first line, or any other first line, yields no links, whatever follows.
  if (!std::getline(lines, line) || line != kFirstLine) return links;
  while (std::getline(lines, line))
    if (const std::optional<ScoreReplayLink> link = ReadLink(line)) links.push_back(*link);
  return links;
}

std::vector<ScoreReplayLink> ReadScoreReplayLinks(const std::string& folder) {
  // A file that cannot be read gives an empty text, which fails the first-line test and so yields
  // no links.
  return ParseScoreReplayLinks(ReadFileBytes(SideFile(folder)).value_or(""));
}

std::error_code KeepGameReplay(const std::string& folder, const Replay& replay, const ScoreTables& tables,
                               const std::optional<ScoreRecord>& entered, std::string& path) {
  const std::vector<ScoreReplayLink> links = ReadScoreReplayLinks(folder);
  // LiveLinks works on its own copy, so `links` stays as read and can be compared with what would
  // be written.
  std::vector<ScoreReplayLink> live = LiveLinks(folder, links, tables);
  // The files of live links are passed as kept, so the removal inside KeepReplay spares the
  // replays of entries still in the tables; on failure the side file is left as it was.
  if (const std::error_code error = KeepReplay(folder, replay, path, FilesOf(live))) return error;
  const std::optional<size_t> table = KnownDifficultyIndex(replay.header.difficulty);
  // A link is added only for a game that made an entry and whose difficulty has a table index.
  if (entered && table)
    live.push_back({.table = *table, .entry = EntryIdentity(*entered), .file = fs::path(path).filename().string()});
  // The side file is rewritten only when its links changed.
  if (live == links) return {};
  return WriteLinks(folder, live);
}

void TidyScoreReplays(const std::string& folder, const ScoreTables& tables) {
  const std::vector<ScoreReplayLink> links = ReadScoreReplayLinks(folder);
  const std::vector<ScoreReplayLink> live = LiveLinks(folder, links, tables);
  // A side file that cannot be written keeps links that name nothing any
  // more: they are dropped on the next try.
  if (live != links) WriteLinks(folder, live);
  // Runs even when the write failed, still sparing the files of the live links.
  RemoveOldReplays(folder, FilesOf(live));
}

std::optional<std::string> ReplayOfEntry(const std::string& folder, size_t table, const ScoreRecord& record) {
  const uint64_t identity = EntryIdentity(record);
  // Returns the first link that matches table and identity and whose file is still present; the
  // links are not checked against the tables here.
  for (const ScoreReplayLink& link : ReadScoreReplayLinks(folder)) {
    std::error_code ignored;
    const fs::path file = fs::path(folder) / link.file;
    if (link.table == table && link.entry == identity && fs::is_regular_file(file, ignored)) return file.string();
  }
  return std::nullopt;
}

}  // namespace parvek
