// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of the leaderboard server's answers: it
// must never crash.
#include <cstddef>
#include <cstdint>

#include "ui/online/leaderboard_http.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  parvek::ReadServerAnswer(body);
  return 0;
}
