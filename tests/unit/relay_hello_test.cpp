// SPDX-License-Identifier: GPL-3.0-or-later
// The relay's hello, read by the relay (the game's request) and by the game
// (the relay's answer): what is taken, how much of the bytes, and what is
// refused.
#include "core/net/relay_hello.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace parvek {
namespace {

using Request = RelayRequestRead::Outcome;

// One row of the request table: the bytes received and the outcome expected from them. The refusal
// is checked only for refused rows, code is the room code a join must carry and stays empty for an
// open, and consumed is how many bytes the read must take, left at 0 for rows that are incomplete
// or have no end of line.
struct RequestCase {
  const char* name;
  std::string received;
  Request outcome;
  RelayRefusal refusal = RelayRefusal::BadHello;
  std::string code = {};
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

  size_t consumed = 0;
};

// Holds no state; each row is read on its own by a call to ReadRelayRequest.
class ReadRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ReadRequestTest, TakesOrRefusesTheLine) {
  const RequestCase c = GetParam();
  // The read only parses the buffer it is given, so a row can hold more than one line's worth of
  // bytes and the test sees how much was taken.
  const RelayRequestRead read = ReadRelayRequest(c.received);
  ASSERT_EQ(read.outcome, c.outcome);
  EXPECT_EQ(read.consumed, c.consumed);
  // A refusal reason means something only when the outcome is Refused, so other outcomes leave it
  // unchecked.
  if (c.outcome == Request::Refused) {
    EXPECT_EQ(read.refusal, c.refusal);
  }
  if (c.outcome == Request::Request) {
    // The kind is taken from the row's code: an empty code expects Open and any other expects
    // Join, so "Open" passes only as Open with no code.
    EXPECT_EQ(read.request.kind, c.code.empty() ? RelayRequest::Kind::Open : RelayRequest::Kind::Join);
    EXPECT_EQ(read.request.code, c.code);
  }
}

// Consumed counts the line through its end of line: "PARVEK-RELAY 1 OPEN\n" is 20 bytes, the join
// is 27 and leaves "sendDiff" unread, and the HTTP line is 16 with its "\r\n". A refused line with
// an end is still consumed whole. The last two rows have no end of line within kRelayLineLimit
// bytes and are refused with 0 consumed and the default BadHello.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadRequestTest,
    ::testing::Values(
        RequestCase{"Open", "PARVEK-RELAY 1 OPEN\n", Request::Request, {}, "", 20},
        RequestCase{"JoinWithTheGameAfterIt", "PARVEK-RELAY 1 JOIN K7MX2Q\nsendDiff", Request::Request, {}, "K7MX2Q", 27},
        RequestCase{"HalfALine", "PARVEK-RELAY 1 JO", Request::Incomplete},
        RequestCase{"Nothing", "", Request::Incomplete},
        RequestCase{"AnotherVersion", "PARVEK-RELAY 2 OPEN\n", Request::Refused, RelayRefusal::Version, "", 20},
        RequestCase{"AVersionThatIsNoNumber", "PARVEK-RELAY x OPEN\n", Request::Refused, RelayRefusal::BadHello, "", 20},
        RequestCase{"AnHttpRequest", "GET / HTTP/1.1\r\n", Request::Refused, RelayRefusal::BadHello, "", 16},
        RequestCase{"ACodeInSmallLetters", "PARVEK-RELAY 1 JOIN k7mx2q\n", Request::Refused, RelayRefusal::BadHello, "", 27},
        RequestCase{"ACodeWithALookAlike", "PARVEK-RELAY 1 JOIN K7MX2O\n", Request::Refused, RelayRefusal::BadHello, "", 27},
        RequestCase{"AShortCode", "PARVEK-RELAY 1 JOIN K7MX2\n", Request::Refused, RelayRefusal::BadHello, "", 26},
        RequestCase{"OpenWithAWordMore", "PARVEK-RELAY 1 OPEN X\n", Request::Refused, RelayRefusal::BadHello, "", 22},
        RequestCase{"TwoSpaces", "PARVEK-RELAY  1 OPEN\n", Request::Refused, RelayRefusal::BadHello, "", 21},
        RequestCase{"NoEndWithinTheLimit", std::string(kRelayLineLimit, 'A'), Request::Refused},
        RequestCase{"AnEndJustPastTheLimit", std::string(kRelayLineLimit, ' ') + "\n", Request::Refused}),
    [](const auto& info) { return info.param.name; });

// Each answer is written by RelayAnswerLine, then read back with game bytes after it. Consumed
// must equal the written line's length, so the game bytes are left for the game.
TEST(RelayAnswerTest, EveryAnswerReadsBackAsWritten) {
  std::vector<RelayAnswer> answers{{RelayAnswer::Kind::Room, "23456Z", {}}, {RelayAnswer::Kind::Paired, {}, {}}};
  // The nine refusal reasons, each written as its own answer line.
  for (const RelayRefusal why :
       {RelayRefusal::UnknownCode, RelayRefusal::RoomFull, RelayRefusal::Busy, RelayRefusal::TooManyRooms,
        RelayRefusal::TooManyTries, RelayRefusal::Version, RelayRefusal::BadHello, RelayRefusal::SlowHello,
        RelayRefusal::RoomExpired}) {
    answers.push_back({RelayAnswer::Kind::Refused, {}, why});
  }
  for (const RelayAnswer& answer : answers) {
    const std::string line = RelayAnswerLine(answer);
    const RelayAnswerRead read = ReadRelayAnswer(line + "game bytes");
    ASSERT_EQ(read.outcome, RelayAnswerRead::Outcome::Answer) << line;
    EXPECT_EQ(read.consumed, line.size()) << line;
    EXPECT_EQ(read.answer.kind, answer.kind) << line;
    EXPECT_EQ(read.answer.code, answer.code) << line;
    // The refusal is compared only for Refused answers, as in the request table.
    if (answer.kind == RelayAnswer::Kind::Refused) {
      EXPECT_EQ(read.answer.refusal, answer.refusal) << line;
    }
  }
}

// The answer reader turns down an unknown refusal word, another version, a five-letter code, an
// HTTP reply, 200 bytes with no end of line and a line with a NUL inside. Only a true prefix of a
// valid line is Incomplete.
TEST(RelayAnswerTest, AnythingElseIsGarbage) {
  for (const std::string& received : std::vector<std::string>{"PARVEK-RELAY 1 REFUSED no-such-word\n", "PARVEK-RELAY 2 PAIRED\n", "PARVEK-RELAY 1 ROOM K7MX2\n",
        "HTTP/1.1 400 Bad Request\r\n", std::string(200, 'x'), std::string("PARVEK-RELAY 1 PAIRED\0\n", 23)}) {
    EXPECT_EQ(ReadRelayAnswer(received).outcome, RelayAnswerRead::Outcome::Garbage) << received;
  }
  EXPECT_EQ(ReadRelayAnswer("PARVEK-RELAY 1 PAI").outcome, RelayAnswerRead::Outcome::Incomplete);
}

// Lines written by RelayRequestLine pass ReadRelayRequest, and a join keeps its code.
TEST(RelayRequestTest, TheGamesLinesReadBack) {
  EXPECT_EQ(ReadRelayRequest(RelayRequestLine({RelayRequest::Kind::Open, {}})).outcome, Request::Request);
  const RelayRequestRead join = ReadRelayRequest(RelayRequestLine({RelayRequest::Kind::Join, "K7MX2Q"}));
  ASSERT_EQ(join.outcome, Request::Request);
  EXPECT_EQ(join.request.code, "K7MX2Q");
}

// NormalRoomCode drops surrounding spaces and tabs and raises lower case. A blank, five or seven
// characters, an inner space, O, 1, L or a full-width letter all give nullopt.
TEST(RoomCodeTest, TypedCodesAreTakenWithoutRegardToCase) {
  EXPECT_EQ(NormalRoomCode("k7mx2q"), "K7MX2Q");
  EXPECT_EQ(NormalRoomCode("  K7mX2q \t"), "K7MX2Q");
  for (const char* wrong : {"", "   ", "K7MX2", "K7MX2QQ", "K7MX2O", "K7 MX2Q", "K7MX21", "K7MX2L", "K7MX2Ｑ"}) {
    EXPECT_EQ(NormalRoomCode(wrong), std::nullopt) << wrong;
  }
}

}  // namespace
}  // namespace parvek
