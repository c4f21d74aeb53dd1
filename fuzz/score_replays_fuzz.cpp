// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of the side file that links score-table
// entries to their replays: it must never crash, and every link it takes names
// a table that exists and a replay file inside the replays folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/replay/replay_folder.h"
#include "core/replay/score_replays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const ScoreReplayLink& link : ParseScoreReplayLinks(text)) {
    if (link.table >= static_cast<size_t>(kScoreTableCount)) std::abort();
    if (link.file.find('/') != std::string::npos || link.file == "." || link.file == "..") std::abort();
    if (!link.file.ends_with(kReplayExtension)) std::abort();
  }
  return 0;
}
