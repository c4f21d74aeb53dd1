// SPDX-License-Identifier: GPL-3.0-or-later
// What is checked of a request before its body is read: the first line, the
// head's size, the announced body, and the body as it comes.
#include "server/request_head.h"

#include <gtest/gtest.h>

#include "server/upload_validator.h"

namespace parvek {
namespace {

// The cases cover a whole line with either line ending, a line with no newline yet (the empty
// input among them), and lines refused for a lower-case method, a missing target, a doubled space,
// a wrong protocol name, an unaccepted version or a space inside the target. The last case is
// non-text bytes that happen to end in a newline.
TEST(RequestHeadTest, TheFirstLineIsARequestLineOrNotOrNotYetWhole) {
  const std::pair<QByteArray, FirstLine> cases[] = {
      {"GET /health HTTP/1.1\r\nHost: t\r\n", FirstLine::Request},
      {"POST /scores HTTP/1.0\n", FirstLine::Request},
      {"GET /health HTTP/1.1", FirstLine::NotYetThere},
      {"", FirstLine::NotYetThere},
      {"garbage\r\n", FirstLine::NoRequest},
      {"GET\r\n", FirstLine::NoRequest},
      {"GET  HTTP/1.1\r\n", FirstLine::NoRequest},
      {"get /health HTTP/1.1\r\n", FirstLine::NoRequest},
      {"GET /health SMTP/1.0\r\n", FirstLine::NoRequest},
      {"GET /health HTTP/2\r\n", FirstLine::NoRequest},
      {"GET /a b HTTP/1.1\r\n", FirstLine::NoRequest},
      {QByteArray("\x16\x03\x01\x00\xa5\x01\n", 7), FirstLine::NoRequest},
  };
  // A failure prints the input in hex, so that unprintable bytes still show.
  for (const auto& [start, expected] : cases) EXPECT_EQ(ReadFirstLine(start), expected) << start.toHex().constData();
}

// Each limit is tried on both sides. Exactly kMostHeadBytes goes on and one more gets 431. A
// Content-Length of exactly kMaxUploadBytes goes on and one more gets 413. So does a number too
// long for any integer type.
TEST(RequestHeadTest, AHeadOrAnAnnouncedBodyPastItsLimitIsRefused) {
  const QByteArray longest = QByteArray::number(kMaxUploadBytes);
  const QByteArray tooLong = QByteArray::number(kMaxUploadBytes + 1);
  const struct {
    size_t headBytes;
    const char* contentLength;
    int status;  // 0: goes on
  } cases[] = {
      {kMostHeadBytes, nullptr, 0},
      {kMostHeadBytes + 1, nullptr, 431},
      {100, longest.constData(), 0},
      {100, tooLong.constData(), 413},
      {100, "99999999999999999999999999999999", 413},
      {100, "0", 0},
  };
  for (const auto& c : cases) {
    // A null contentLength is a request that announces no body length; the failure message prints
    // it as "-".
    const std::optional<Reply> refused = RefusedHead(c.headBytes, c.contentLength, Language::Traditional);
    EXPECT_EQ(refused ? refused->status : 0, c.status) << c.headBytes << " " << (c.contentLength ? c.contentLength : "-");
  }
}

// Two halves fill the body to exactly kMaxUploadBytes, which the equality check needs to be even.
// The next single byte is refused, and the size check after it shows the refused byte was not
// appended.
TEST(RequestHeadTest, TheBodyIsTakenInUpToAnUploadsSizeAndNoFurther) {
  QByteArray body;
  const QByteArray half(kMaxUploadBytes / 2, 'a');
  EXPECT_TRUE(AccumulateBody(body, half.constData(), static_cast<size_t>(half.size())));
  EXPECT_TRUE(AccumulateBody(body, half.constData(), static_cast<size_t>(half.size())));
  EXPECT_EQ(body.size(), kMaxUploadBytes);
  EXPECT_FALSE(AccumulateBody(body, "b", 1));
  EXPECT_EQ(body.size(), kMaxUploadBytes);
}

}  // namespace
}  // namespace parvek
