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

inline constexpr qsizetype kMaxUploadBytes = 4096;

struct Refusal {
  int status = 400;
  QString description;
};

// A body larger than kMaxUploadBytes.
Refusal UploadTooLarge(Language language);

// The refusal's description is in `language`.
std::variant<ScoreEntry, Refusal> ValidateUpload(const QByteArray& body, Language language);

}  // namespace parvek
