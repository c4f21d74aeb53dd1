// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept replays as the replay list shows them: each file with what its
// header says, newest first; and the replay of a file, ready to play.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/replay/replay_file.h"

namespace parvek {

struct ReplayListing {
  std::string path;
  // None when the file is no replay this program can play (damaged, cut
  // short, from a newer version): the list shows it as such.
  std::optional<ReplayHeader> header;
};

// The replays in `folder`, newest first; none when it cannot be read.
std::vector<ReplayListing> ListReplays(const std::string& folder);

// The replay in the file at `path`, played through once without a window;
// else why it cannot be played (it cannot be read, it is no replay this
// program can play, or its game does not come to what its header says), in
// Traditional Chinese.
std::variant<Replay, std::string> ReadPlayableReplay(const std::string& path);

}  // namespace parvek
