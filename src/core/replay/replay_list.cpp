// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/replay_list.h"

#include <sys/stat.h>

#include <variant>

#include "core/replay/replay_folder.h"
#include "core/replay/verify.h"
#include "core/support/file_bytes.h"

namespace parvek {
namespace {

// A replay file's bytes; nothing for what is no regular file (a pipe or a
// device would be read without end) or is larger than any replay.
std::optional<std::string> ReadReplayBytes(const std::string& path) {
  // stat looks at the file before it is opened, so a special file or an oversized one is never
  // read.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxReplayFileBytes)
    return std::nullopt;
  return ReadFileBytes(path);
}

}  // namespace

std::vector<ReplayListing> ListReplays(const std::string& folder) {
  std::vector<ReplayListing> listings;
  const std::vector<std::string> files = ReplayFiles(folder);
  // Walking the oldest-first list backwards gives newest first.
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    // The listing is added before the file is read, so an unreadable or undecodable file still
    // appears, with no header.
    ReplayListing& listing = listings.emplace_back(ReplayListing{.path = *file, .header = std::nullopt});
    const std::optional<std::string> bytes = ReadReplayBytes(*file);
    if (!bytes) continue;
    const auto decoded = DecodeReplay(*bytes);
    if (const Replay* replay = std::get_if<Replay>(&decoded)) listing.header = replay->header;
  }
  return listings;
}

std::variant<Replay, std::string> ReadPlayableReplay(const std::string& path) {
  const std::optional<std::string> bytes = ReadReplayBytes(path);
  if (!bytes) return std::string("無法讀取重播檔。");
  auto decoded = DecodeReplay(*bytes);
  if (const auto* refusal = std::get_if<ReplayRefusal>(&decoded)) return RefusalText(*refusal);
  // The replay is played through here, and any verdict but Agrees is returned as its text instead
  // of a replay.
  const Verdict verdict = VerifyReplay(std::get<Replay>(decoded)).verdict;
  if (verdict != Verdict::Agrees) return VerdictText(verdict);
  // Moves the replay out of the variant rather than copying its journal.
  return std::move(std::get<Replay>(decoded));
}

}  // namespace parvek
