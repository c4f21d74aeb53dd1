// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The relay's own hello, spoken before the relay starts piping a co-op game's
// bytes: one short line each way, then nothing of the relay's again.
//   game  -> relay   "PARVEK-RELAY 1 OPEN\n"          a host opens a room
//                    "PARVEK-RELAY 1 JOIN K7MX2Q\n"   a guest joins one
//   relay -> game    "PARVEK-RELAY 1 ROOM K7MX2Q\n"   the host's room is open
//                    "PARVEK-RELAY 1 PAIRED\n"        both sides: the partner is
//                                                     there, bytes flow from here
//                    "PARVEK-RELAY 1 REFUSED WORD\n"  and the relay closes
// Both readers take the bytes received so far and say how many the line took,
// so that what follows PAIRED belongs to the game.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace parvek {

inline constexpr int kRelayVersion = 1;
inline constexpr int kDefaultRelayPort = 13968;
// A hello line longer than this is garbage.
inline constexpr size_t kRelayLineLimit = 64;

// A room code: six characters from an alphabet without look-alikes (no 0 and
// O, no 1, I and L), so that it can be read aloud and typed from a screen.
inline constexpr std::string_view kRoomCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr size_t kRoomCodeLength = 6;

// The code as typed, in capitals, blanks around it dropped; nothing when it
// is not six characters of the alphabet.
std::optional<std::string> NormalRoomCode(std::string_view typed);

// Why the relay turned a side away; each has one word on the wire.
enum class RelayRefusal {
  UnknownCode,    // no room has that code
  RoomFull,       // the room already has its guest
  Busy,           // the relay holds as many rooms as it may
  TooManyRooms,   // this address holds as many rooms as it may
  TooManyTries,   // this address gave too many unknown codes
  Version,        // the relay speaks another version
  BadHello,       // the line was not a hello
  SlowHello,      // no whole hello in time
  RoomExpired,    // the host waited the longest a room may wait
};

std::string_view RelayRefusalWord(RelayRefusal why);
std::optional<RelayRefusal> RelayRefusalFromWord(std::string_view word);

// What the game asks the relay.
struct RelayRequest {
  enum class Kind { Open, Join } kind = Kind::Open;
  std::string code;  // Join: the normal code
};

struct RelayRequestRead {
  enum class Outcome { Incomplete, Request, Refused } outcome = Outcome::Incomplete;
  RelayRequest request;                          // Request
  RelayRefusal refusal = RelayRefusal::BadHello;  // Refused
  size_t consumed = 0;                           // the line with its end
};

// The relay's reader of a game's hello. A line of another version is refused
// with Version, one without the relay's greeting or too long with BadHello; an
// unknown code is for the relay to find out.
RelayRequestRead ReadRelayRequest(std::string_view received);

// What the relay answers.
struct RelayAnswer {
  enum class Kind { Room, Paired, Refused } kind = Kind::Paired;
  std::string code;                                // Room
  RelayRefusal refusal = RelayRefusal::BadHello;   // Refused
};

struct RelayAnswerRead {
  enum class Outcome { Incomplete, Answer, Garbage } outcome = Outcome::Incomplete;
  RelayAnswer answer;
  size_t consumed = 0;
};

// The game's reader of the relay's answer: Garbage for anything that is not a
// well-formed answer of this version (the game then gives up the link).
RelayAnswerRead ReadRelayAnswer(std::string_view received);

std::string RelayRequestLine(const RelayRequest& request);
std::string RelayAnswerLine(const RelayAnswer& answer);

}  // namespace parvek
