// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replays the game keeps in its data folder: each finished game's, in a
// file named by the time it ended, so that the names sort oldest first. The
// newest kReplaysKept stay, and beyond them those the caller names.
#include <cstddef>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/replay/replay_file.h"

namespace parvek {

inline constexpr size_t kReplaysKept = 20;
inline constexpr const char* kReplayExtension = ".pvrp";

// The folder of replays inside the data folder `dataDir`.
std::string ReplayFolder(const std::string& dataDir);

// The replay files in `folder`, oldest first; none when it cannot be read.
std::vector<std::string> ReplayFiles(const std::string& folder);

// Writes `replay` into `folder` (made where missing), whole or not at all, in
// a file named by its date, and then removes the oldest beyond kReplaysKept
// but those whose file names `alsoKept` holds. `path` gets the file's path,
// written or not.
std::error_code KeepReplay(const std::string& folder, const Replay& replay, std::string& path,
                           const std::set<std::string>& alsoKept = {});

// Removes the replays beyond the newest kReplaysKept in `folder` but those
// whose file names `alsoKept` holds.
void RemoveOldReplays(const std::string& folder, const std::set<std::string>& alsoKept);

}  // namespace parvek
