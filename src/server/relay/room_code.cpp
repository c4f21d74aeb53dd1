// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/relay/room_code.h"

#include <sys/random.h>

#include <array>

#include "core/net/relay_hello.h"

namespace parvek {

std::optional<std::string> NewRoomCode() {
  // Bytes at or above the largest multiple of the alphabet's size are
  // dropped, so that no character is likelier than another.
  constexpr unsigned kAlphabet = static_cast<unsigned>(kRoomCodeAlphabet.size());
  constexpr unsigned kUsable = 256 / kAlphabet * kAlphabet;
  std::string code;
  while (code.size() < kRoomCodeLength) {
    std::array<unsigned char, 16> bytes{};
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) return std::nullopt;
    for (const unsigned char b : bytes) {
      if (b < kUsable && code.size() < kRoomCodeLength) code += kRoomCodeAlphabet[b % kAlphabet];
    }
  }
  return code;
}

}  // namespace parvek
