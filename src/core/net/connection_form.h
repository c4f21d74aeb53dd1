// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connection dialog's rules, apart from its window: what the player's
// answer is checked for, what it starts, and what closing the dialog does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parvek {

struct Game;
struct GameSession;

// A whole number from 1 to 65535, blanks around it allowed.
std::optional<uint16_t> PortNumber(std::string_view text);

// What the player typed.
struct ConnectionForm {
  std::string playerName;
  std::string address;
  std::string port;

  bool operator==(const ConnectionForm&) const = default;
};

enum class ConnectionStep { Refuse, Connect, Listen };
enum class ConnectionRefusal { NoName, NoAddress, PortOutOfRange };

struct ConnectionAnswer {
  ConnectionStep step = ConnectionStep::Refuse;
  ConnectionRefusal refusal = ConnectionRefusal::NoName;  // when refused
  std::string address;                                    // the guest's host, trimmed
  uint16_t port = 0;
};

// Checks for a name, then a host's address, then a port from 1 to 65535. The
// name is the player's from the moment the address is there, even when the
// port is then refused. A guest then connects to the host, a host listens.
ConnectionAnswer AnswerConnectionForm(Game& g, const ConnectionForm& form);

// Whether closing the dialog, in any way but by the host's hello, leaves the
// link. A guest leaves: a hello coming later must not start a game the player
// walked away from. A host keeps listening, and its game starts (alone, once
// its first send fails).
bool ClosingConnectionDialogLeaves(const GameSession& s);

}  // namespace parvek
