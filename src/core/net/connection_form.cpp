// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/connection_form.h"

#include <charconv>

#include "core/game.h"

namespace parvek {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  // A text made only of blanks becomes empty, which PortNumber then refuses.
  if (first == std::string_view::npos) return {};
  // The length runs from the first to the last non-blank inclusive: "  80 " gives first 2, last 3,
  // so "80".
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

ConnectionAnswer Refused(ConnectionRefusal why) { return {ConnectionStep::Refuse, why, {}, 0}; }

}  // namespace

std::optional<uint16_t> PortNumber(std::string_view text) {
  text = Trimmed(text);
  // A single leading plus is allowed here; from_chars on its own would refuse it.
  if (text.starts_with('+')) text.remove_prefix(1);
  unsigned port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole trimmed text must be digits: "80x" stops the parse early and is refused, and a
  // number too large for unsigned gives an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (port < 1 || port > 65535) return std::nullopt;
  return static_cast<uint16_t>(port);
}

ConnectionAnswer AnswerConnectionForm(Game& g, const ConnectionForm& form) {
  // Checked in this order. The name is stored before the port is checked, so it is kept even when
  // the port is refused.
  if (form.playerName.empty()) return Refused(ConnectionRefusal::NoName);
  if (form.address.empty()) return Refused(ConnectionRefusal::NoAddress);
  g.player1.name = form.playerName;
  const std::optional<uint16_t> port = PortNumber(form.port);
  if (!port) return Refused(ConnectionRefusal::PortOutOfRange);
  // A host listens without an address, so the answer's address stays empty.
  if (g.session.isHost) return {ConnectionStep::Listen, {}, {}, *port};
  return {ConnectionStep::Connect, {}, std::string(Trimmed(form.address)), *port};
}

bool ClosingConnectionDialogLeaves(const GameSession& s) { return !s.isHost; }

}  // namespace parvek
