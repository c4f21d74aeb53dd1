// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replay an upload carries: the game's journal as far as it has come,
// which is as far as the score's name entry when the upload is made there.
#include <cstdint>
#include <string>

#include "core/replay/recorder.h"

namespace parvek {

// The replay file of the game `recorder` records in `g`, dated `date`, when
// playing it again by the same rules comes to the figures `g` holds; else
// nothing (empty), as a server would refuse it.
std::string UploadReplay(const JournalRecorder& recorder, const Game& g, int64_t date);

}  // namespace parvek
