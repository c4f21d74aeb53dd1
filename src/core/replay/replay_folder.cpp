// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/replay_folder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace parvek {
namespace {

namespace fs = std::filesystem;

// "20261214-171530-00.pvrp": the date in UTC and a number for the games that
// ended in the same second.
std::string NameFor(int64_t date, int sameSecond) {
  // gmtime_r gives the date's fields in UTC, so the name does not depend on the local time zone.
  const std::time_t seconds = static_cast<std::time_t>(date);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char name[40];
  // Every field is zero-padded, from the year down, so the names sort in time order as strings; a
  // sameSecond of 3 gives "-03" just before the extension.
  std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-%02d%s", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, sameSecond, kReplayExtension);
  return name;
}

std::string FreePath(const std::string& folder, int64_t date) {
  std::error_code ignored;
  // Tries the counters from 00 upward and takes the first name not present; a name whose existence
  // cannot be checked counts as free, and at 99 that name is taken whether or not a file has it.
  for (int n = 0;; ++n) {
    const fs::path path = fs::path(folder) / NameFor(date, n);
    if (n == 99 || !fs::exists(path, ignored)) return path.string();
  }
}

}  // namespace

std::string ReplayFolder(const std::string& dataDir) { return (fs::path(dataDir) / "replays").string(); }

std::vector<std::string> ReplayFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // Any error, whether in opening the folder or in stepping through it, ends the listing with the
  // files gathered so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == kReplayExtension && it->is_regular_file(error)) files.push_back(it->path().string());
  }
  // Given how the names are built, sorting by name puts the files oldest first.
  std::sort(files.begin(), files.end());
  return files;
}

std::error_code KeepReplay(const std::string& folder, const Replay& replay, std::string& path,
                           const std::set<std::string>& alsoKept) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The path is set before the folder's error is looked at, so the caller gets it even when
  // nothing is written.
  path = FreePath(folder, replay.header.date);
  if (error) return error;
  if ((error = WriteReplayFile(path, replay))) return error;
  // Runs only after a successful write, so the new file counts among the newest kept.
  RemoveOldReplays(folder, alsoKept);
  return {};
}

void RemoveOldReplays(const std::string& folder, const std::set<std::string>& alsoKept) {
  const std::vector<std::string> files = ReplayFiles(folder);
  std::error_code ignored;
  // Only the oldest files.size() − kReplaysKept names are candidates. Example: with 23 files,
  // indices 0 to 2 are candidates, and any of them named in alsoKept stays beside the newest 20.
  for (size_t i = 0; i + kReplaysKept < files.size(); ++i) {
    if (!alsoKept.contains(fs::path(files[i]).filename().string())) fs::remove(files[i], ignored);
  }
}

}  // namespace parvek
