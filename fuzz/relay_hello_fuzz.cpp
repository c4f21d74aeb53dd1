// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to both readers of the relay's hello: the relay's
// reader of a game's request and the game's reader of the relay's answer.
// Neither may crash, take more bytes than it was given, or take a line that
// does not read back the same once written again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/net/relay_hello.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const RelayRequestRead request = ReadRelayRequest(bytes);
  if (request.consumed > size) __builtin_trap();
  if (request.outcome == RelayRequestRead::Outcome::Request) {
    const RelayRequestRead again = ReadRelayRequest(RelayRequestLine(request.request));
    if (again.outcome != RelayRequestRead::Outcome::Request || again.request.kind != request.request.kind ||
        again.request.code != request.request.code || again.consumed != request.consumed)
      __builtin_trap();
  }

  const RelayAnswerRead answer = ReadRelayAnswer(bytes);
  if (answer.consumed > size) __builtin_trap();
  if (answer.outcome == RelayAnswerRead::Outcome::Answer) {
    const RelayAnswerRead again = ReadRelayAnswer(RelayAnswerLine(answer.answer));
    if (again.outcome != RelayAnswerRead::Outcome::Answer || again.answer.kind != answer.answer.kind ||
        again.answer.code != answer.answer.code || again.answer.refusal != answer.answer.refusal ||
        again.consumed != answer.consumed)
      __builtin_trap();
  }

  // A typed code is either refused or six characters of the alphabet.
  if (const auto code = NormalRoomCode(bytes)) {
    if (code->size() != kRoomCodeLength || code->find_first_not_of(kRoomCodeAlphabet) != std::string::npos)
      __builtin_trap();
  }
  return 0;
}
