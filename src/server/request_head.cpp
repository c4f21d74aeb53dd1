// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/request_head.h"

#include "server/json_api.h"
#include "server/server_texts.h"
#include "server/upload_validator.h"

namespace parvek {
namespace {

bool IsMethod(QByteArrayView method) {
  if (method.isEmpty()) return false;
  for (char c : method)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

// Whether a Content-Length, all digits, names more than an upload's bytes;
// one too long to count certainly does.
bool TooLong(const char* contentLength) {
  size_t value = 0;
  for (const char* c = contentLength; *c; ++c) {
    if (*c < '0' || *c > '9') return false;  // not ours to judge: the library refuses it
    value = value * 10 + static_cast<size_t>(*c - '0');
    if (value > static_cast<size_t>(kMaxUploadBytes)) return true;
  }
  return false;
}

}  // namespace

FirstLine ReadFirstLine(QByteArrayView start) {
  const qsizetype end = start.indexOf('\n');
  if (end < 0) return FirstLine::NotYetThere;
  QByteArrayView line = start.first(end);
  if (line.endsWith('\r')) line.chop(1);
  const qsizetype afterMethod = line.indexOf(' ');
  if (afterMethod < 0) return FirstLine::NoRequest;
  const qsizetype afterTarget = line.indexOf(' ', afterMethod + 1);
  if (afterTarget < 0) return FirstLine::NoRequest;
  const QByteArrayView method = line.first(afterMethod);
  const QByteArrayView target = line.sliced(afterMethod + 1, afterTarget - afterMethod - 1);
  const QByteArrayView version = line.sliced(afterTarget + 1);
  return IsMethod(method) && !target.isEmpty() && version.startsWith("HTTP/1.") && !version.contains(' ')
             ? FirstLine::Request
             : FirstLine::NoRequest;
}

// Said before any header is read, so in the game's own language.
Reply NoRequestReply() {
  return ErrorReply(400, QStringLiteral("無法解讀這個請求。"), Language::Traditional);
}

std::optional<Reply> RefusedHead(size_t headBytes, const char* contentLength, Language language) {
  if (headBytes > kMostHeadBytes)
    return ErrorReply(431, Phrase(language, "請求的標頭太大了，最多 %1 位元組。").arg(kMostHeadBytes), language);
  if (contentLength && TooLong(contentLength)) {
    const Refusal r = UploadTooLarge(language);
    return ErrorReply(r.status, r.description, language);
  }
  return std::nullopt;
}

bool AccumulateBody(QByteArray& body, const char* data, size_t size) {
  if (size > static_cast<size_t>(kMaxUploadBytes - body.size())) return false;
  body.append(data, static_cast<qsizetype>(size));
  return true;
}

}  // namespace parvek
