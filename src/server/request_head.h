// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the server checks of a request as it arrives, before its body is
// read: a first line that reads as an HTTP/1.x request line, a head no
// larger than kMostHeadBytes, a body announced no larger than an upload; and
// the body taken in as it comes, never past that.
#include <QByteArray>
#include <cstddef>
#include <optional>

#include "server/accept_language.h"
#include "server/reply.h"

namespace parvek {

inline constexpr size_t kMostHeadBytes = 8192;

enum class FirstLine { Request, NoRequest, NotYetThere };
// Whether the first bytes a connection sent start with a request line: a
// method in capitals, a target and HTTP/1.x, up to the line's end.
FirstLine ReadFirstLine(QByteArrayView start);

// The answer to a connection whose first line is no request line.
Reply NoRequestReply();

// The refusal of a head `headBytes` long in all, with the Content-Length
// header `contentLength` (null when there is none), in `language`; nothing
// when the request may go on.
std::optional<Reply> RefusedHead(size_t headBytes, const char* contentLength, Language language);

// Appends `size` bytes of the body to `body`; false, leaving it as it was,
// when they would take it past an upload's size.
bool AccumulateBody(QByteArray& body, const char* data, size_t size);

}  // namespace parvek
