// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to what the leaderboard server checks of a request
// as it arrives: the first line at the door, a head's size and its
// Content-Length, and the body taken in piece by piece. None may crash; the
// body never grows past an upload's size; what reads as a request line
// starts with a method in capitals.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "server/request_head.h"
#include "server/upload_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto* bytes = reinterpret_cast<const char*>(data);
  const QByteArrayView start(bytes, static_cast<qsizetype>(size));
  if (parvek::ReadFirstLine(start) == parvek::FirstLine::Request && (size == 0 || bytes[0] < 'A' || bytes[0] > 'Z'))
    std::abort();

  // The first byte sizes the head; the rest, up to a NUL, is a Content-Length.
  const size_t headBytes = size > 0 ? static_cast<size_t>(data[0]) * 64 : 0;
  const std::string contentLength(size > 1 ? bytes + 1 : "", size > 1 ? size - 1 : 0);
  const auto refused = parvek::RefusedHead(headBytes, contentLength.c_str(), parvek::Language::Traditional);
  if (refused && (refused->body.isEmpty() || (refused->status != 413 && refused->status != 431))) std::abort();
  if (!refused && headBytes > parvek::kMostHeadBytes) std::abort();

  // The input again as a body arriving in pieces sized by its own bytes.
  QByteArray body;
  for (size_t at = 0; at < size;) {
    const size_t piece = std::min<size_t>(size - at, 1 + data[at] * 32);
    const qsizetype before = body.size();
    const bool taken = parvek::AccumulateBody(body, bytes + at, piece);
    if (body.size() > parvek::kMaxUploadBytes || (!taken && body.size() != before)) std::abort();
    at += piece;
  }
  return 0;
}
