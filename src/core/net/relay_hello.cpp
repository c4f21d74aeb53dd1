// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/relay_hello.h"

#include <array>
#include <utility>
#include <vector>

namespace parvek {
namespace {

constexpr std::string_view kGreeting = "PARVEK-RELAY";

// Both RelayRefusalWord and RelayRefusalFromWord search this one table, so each refusal and its
// word on the wire stay paired.
constexpr std::array<std::pair<RelayRefusal, std::string_view>, 9> kRefusalWords{{
    {RelayRefusal::UnknownCode, "unknown-code"},
    {RelayRefusal::RoomFull, "room-full"},
    {RelayRefusal::Busy, "busy"},
    {RelayRefusal::TooManyRooms, "too-many-rooms"},
    {RelayRefusal::TooManyTries, "too-many-tries"},
    {RelayRefusal::Version, "version"},
    {RelayRefusal::BadHello, "bad-hello"},
    {RelayRefusal::SlowHello, "slow-hello"},
    {RelayRefusal::RoomExpired, "room-expired"},
}};

// Splits at every single space and keeps empty words, so the word counts the readers test stay
// exact: "PARVEK-RELAY 1 OPEN " gives four words, the last empty, and fits no form. Testing start
// <= size pushes the last piece even when it is empty.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start <= line.size()) {
    const size_t space = line.find(' ', start);
    const size_t end = space == std::string_view::npos ? line.size() : space;
    words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The greeting and the version, checked: nothing when they are right.
std::optional<RelayRefusal> GreetingFault(const std::vector<std::string_view>& words) {
  // The version is checked to be one to four digits before it is compared, so "PARVEK-RELAY x
  // OPEN" is BadHello but "PARVEK-RELAY 2 OPEN" is Version; the comparison is by text, so "01" is
  // Version too.
  if (words.size() < 3 || words[0] != kGreeting || words[1].empty() || words[1].size() > 4) return RelayRefusal::BadHello;
  for (const char c : words[1]) {
    if (c < '0' || c > '9') return RelayRefusal::BadHello;
  }
  if (words[1] != std::to_string(kRelayVersion)) return RelayRefusal::Version;
  return std::nullopt;
}

// Lower case fails, so a code arriving on the wire counts only in capitals.
bool IsCode(std::string_view text) {
  return text.size() == kRoomCodeLength && text.find_first_not_of(kRoomCodeAlphabet) == std::string_view::npos;
}

// The first line of what was received: nothing while it is still coming;
// past the limit, no words and nothing taken; else its words and its length
// with the end.
struct FirstLine {
  size_t consumed = 0;
  std::vector<std::string_view> words;
};
// Only the first kRelayLineLimit bytes are searched: 63 bytes without a newline wait for more,
// while 64 or more give an empty FirstLine, which fails GreetingFault. consumed includes the
// newline, so whatever follows belongs to the game.
std::optional<FirstLine> ReadFirstLine(std::string_view received) {
  const size_t end = received.substr(0, kRelayLineLimit).find('\n');
  if (end != std::string_view::npos) return FirstLine{end + 1, Words(received.substr(0, end))};
  if (received.size() >= kRelayLineLimit) return FirstLine{};
  return std::nullopt;
}

std::string Prefix() { return std::string(kGreeting) + ' ' + std::to_string(kRelayVersion) + ' '; }

}  // namespace

// Only spaces and tabs are trimmed and only ASCII letters raised: "  k7mx2q" becomes "K7MX2Q",
// while a blank inside the code fails IsCode.
std::optional<std::string> NormalRoomCode(std::string_view typed) {
  const size_t first = typed.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
  std::string code(typed);
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (!IsCode(code)) return std::nullopt;
  return code;
}

std::string_view RelayRefusalWord(RelayRefusal why) {
  for (const auto& [refusal, word] : kRefusalWords) {
    if (refusal == why) return word;
  }
  return {};
}

std::optional<RelayRefusal> RelayRefusalFromWord(std::string_view word) {
  for (const auto& [refusal, known] : kRefusalWords) {
    if (known == word) return refusal;
  }
  return std::nullopt;
}

// After a whole line the outcome stays Refused with the default BadHello unless a form below
// matches, so an unknown command, an extra word or a bad code is refused and its line is still
// consumed.
RelayRequestRead ReadRelayRequest(std::string_view received) {
  RelayRequestRead read;
  const std::optional<FirstLine> line = ReadFirstLine(received);
  if (!line) return read;
  read.outcome = RelayRequestRead::Outcome::Refused;
  read.consumed = line->consumed;
  const std::vector<std::string_view>& words = line->words;
  if (const std::optional<RelayRefusal> fault = GreetingFault(words)) {
    read.refusal = *fault;
    return read;
  }
  if (words.size() == 3 && words[2] == "OPEN") {
    read.outcome = RelayRequestRead::Outcome::Request;
    read.request = {RelayRequest::Kind::Open, {}};
  } else if (words.size() == 4 && words[2] == "JOIN" && IsCode(words[3])) {
    read.outcome = RelayRequestRead::Outcome::Request;
    read.request = {RelayRequest::Kind::Join, std::string(words[3])};
  }
  return read;
}

RelayAnswerRead ReadRelayAnswer(std::string_view received) {
  RelayAnswerRead read;
  const std::optional<FirstLine> line = ReadFirstLine(received);
  if (!line) return read;
  read.outcome = RelayAnswerRead::Outcome::Garbage;
  read.consumed = line->consumed;
  const std::vector<std::string_view>& words = line->words;
  if (GreetingFault(words)) return read;
  if (words.size() == 4 && words[2] == "ROOM" && IsCode(words[3])) {
    read.answer = {RelayAnswer::Kind::Room, std::string(words[3]), {}};
  } else if (words.size() == 3 && words[2] == "PAIRED") {
    read.answer = {RelayAnswer::Kind::Paired, {}, {}};
  } else if (words.size() == 4 && words[2] == "REFUSED" && RelayRefusalFromWord(words[3])) {
    read.answer = {RelayAnswer::Kind::Refused, {}, *RelayRefusalFromWord(words[3])};
  } else {
    return read;
  }
  read.outcome = RelayAnswerRead::Outcome::Answer;
  return read;
}

std::string RelayRequestLine(const RelayRequest& request) {
  return Prefix() + (request.kind == RelayRequest::Kind::Open ? "OPEN" : "JOIN " + request.code) + '\n';
}

std::string RelayAnswerLine(const RelayAnswer& answer) {
  switch (answer.kind) {
    case RelayAnswer::Kind::Room: return Prefix() + "ROOM " + answer.code + '\n';
    case RelayAnswer::Kind::Paired: return Prefix() + "PAIRED\n";
    case RelayAnswer::Kind::Refused: return Prefix() + "REFUSED " + std::string(RelayRefusalWord(answer.refusal)) + '\n';
  }
  return {};
}

}  // namespace parvek
