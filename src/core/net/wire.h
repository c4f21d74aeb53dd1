// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wire codec of the co-op link: messages as values to text and back. A
// message is its fields joined by "," and ended by the terminator; field 0 is
// the keyword, field 1 the action. Names travel in CP950. Encoding apart from
// transport: the link moves these bytes and nothing else reads them.
#include <string>
#include <string_view>

#include "core/input/pointer_input.h"
#include "core/net/wire_messages.h"

namespace parvek {

inline constexpr std::string_view kWireTerminator = "*&^";

// One message, terminator included.
std::string EncodeMessage(const WireMessage& message);

// One received piece (the text before a terminator). Numbers are read as the
// receiver always has: " 1" and "1.0" are 1, fractions go to the nearest
// integer (halves to even), a value outside the field's type is unreadable.
struct DecodedMessage {
  std::optional<WireMessage> message;  // empty when `error` says why
  WireError error = WireError::None;
};
DecodedMessage DecodeMessage(std::string_view piece);

// A press's button as the wire numbers it (1 primary, 2 secondary, 4 middle,
// 0 any other) and back; an unknown number is another button.
int16_t ButtonCode(PointerButton button);
PointerButton ButtonOfCode(int16_t code);
// The held buttons as the sum of their codes, and back.
int16_t HeldButtonsCode(HeldButtons held);
HeldButtons HeldButtonsOfCode(int16_t code);
// The keyboard player's key from its code on the wire (32 space, 37 to 40 the
// arrows); any other code is another key.
Key KeyOfCode(int16_t code);

// A player's name as it travels: CP950, with "," and the terminator replaced
// by full-width look-alikes so that no name can cut or forge a message.
std::string WireName(const std::string& utf8Name);

}  // namespace parvek
