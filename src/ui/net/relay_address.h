// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the co-op relay is: from --relay HOST[:PORT], else the leaderboard
// server's host on the relay's own port.
#include <QString>
#include <optional>

namespace parvek {

struct RelayAddress {
  QString host;
  quint16 port = 0;
};

// HOST, HOST:PORT, [IPv6] or [IPv6]:PORT; a bare IPv6 address has no port.
struct HostAndPort {
  QString host;
  QString port;  // as typed; empty when none was given
};
HostAndPort SplitHostAndPort(const QString& text);

// HOST[:PORT] with the relay's port when none is given; nothing without a
// host or with a port outside 1 to 65535.
std::optional<RelayAddress> ReadRelayAddress(const QString& text);

}  // namespace parvek
