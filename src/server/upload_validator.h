// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the body of POST /scores into an entry, or refuses it with an HTTP
// status and a description the game shows the player as it stands. Knows
// nothing of HTTP transport, so that it can be fuzzed on its own.
#include <QByteArray>
#include <QString>
#include <variant>

#include "server/accept_language.h"
#include "server/score_entry.h"

namespace parvek {

// The largest replay file taken: a whole game of eleven levels is written in
// about 15 KB, and the format is made to keep any game within 32 KiB.
inline constexpr qsizetype kMaxReplayBytes = 32 * 1024;
// The fields of an upload fit in 4 KiB; its replay, in base64, takes 4 bytes
// for every 3 of the file (43,692 for the largest). 48 KiB holds both, and
// nothing much beyond a real game's upload.
inline constexpr qsizetype kMaxUploadBytes = 48 * 1024;

struct Refusal {
  int status = 400;
  QString description;
};

// A body larger than kMaxUploadBytes.
Refusal UploadTooLarge(Language language);

// The entry, with the replay file's bytes when the upload carries one (not
// yet played: see ReplayDisagreement); or the refusal, described in `language`.
std::variant<ScoreEntry, Refusal> ValidateUpload(const QByteArray& body, Language language);

}  // namespace parvek
