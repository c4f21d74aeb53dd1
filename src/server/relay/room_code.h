// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Room codes drawn from the system's cryptographic source: with 31^6 (about
// 887 million) codes and a limit on wrong guesses per address, trying codes
// does not find a room.
#include <optional>
#include <string>

namespace parvek {

// Six characters of kRoomCodeAlphabet, each equally likely; nothing when the
// system gives no random bytes.
std::optional<std::string> NewRoomCode();

}  // namespace parvek
