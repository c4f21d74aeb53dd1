// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/net/relay_address.h"

#include "core/net/connection_form.h"
#include "core/net/relay_hello.h"

namespace parvek {

// For "[::1]:7000" the host is "::1" and the port "7000". "example.org:7000" splits at its only
// colon. "::1" has more than one colon, so it stays whole as the host with no port.
HostAndPort SplitHostAndPort(const QString& text) {
  if (text.startsWith('[')) {
    const qsizetype close = text.indexOf(']');
    // The port stays empty when no ']' is found or when the ']' is not followed by ':'.
    const QString port = close > 0 && text.mid(close + 1).startsWith(':') ? text.mid(close + 2) : QString();
    return {text.mid(1, close - 1), port};
  }
  if (text.count(':') == 1) {
    const qsizetype colon = text.indexOf(':');
    return {text.left(colon), text.mid(colon + 1)};
  }
  return {text, {}};
}

// Trims first. An empty host gives nothing, a missing port takes kDefaultRelayPort, and a port
// PortNumber rejects gives nothing.
std::optional<RelayAddress> ReadRelayAddress(const QString& text) {
  const HostAndPort split = SplitHostAndPort(text.trimmed());
  if (split.host.isEmpty()) return std::nullopt;
  if (split.port.isEmpty()) return RelayAddress{split.host, static_cast<quint16>(kDefaultRelayPort)};
  const std::optional<uint16_t> port = PortNumber(split.port.toStdString());
  if (!port) return std::nullopt;
  return RelayAddress{split.host, *port};
}

}  // namespace parvek
