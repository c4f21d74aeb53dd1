// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether an upload's replay bears out its figures: the file is read, its
// game played again by the core with no window and no real clock, and the
// difficulty, game type, level reached and score it comes to held against
// the upload's. Takes a few milliseconds of CPU: run it off the thread that
// serves requests.
#include <QString>
#include <optional>

#include "server/accept_language.h"
#include "server/score_entry.h"

namespace parvek {

// What did not agree, in `language`; nothing when the replay bears the upload
// out. `entry.replay` holds the file's bytes.
std::optional<QString> ReplayDisagreement(const ScoreEntry& entry, Language language);

}  // namespace parvek
