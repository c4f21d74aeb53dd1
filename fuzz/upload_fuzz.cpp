// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the leaderboard server's upload validator: it must
// never crash, and an entry it takes must hold within the limits it checks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "server/upload_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto result = parvek::ValidateUpload(body, parvek::Language::Traditional);
  if (const auto* e = std::get_if<parvek::ScoreEntry>(&result)) {
    if (!std::isfinite(e->score) || e->score < 0 || e->level < 0 || e->level > 11 || e->name.size() > 100 ||
        e->replay.size() > parvek::kMaxReplayBytes)
      std::abort();
  } else if (std::get<parvek::Refusal>(result).description.isEmpty()) {
    std::abort();
  }
  return 0;
}
