// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a host waiting for a partner says on the local network once a second,
// so that guests nearby can list it: a UDP datagram of fixed fields.
//   "PVKH"  magic, 4 bytes
//   1       version, 1 byte
//   d       difficulty index 0 to 2, 1 byte
//   port    the TCP port it listens on, 2 bytes, high byte first, not 0
//   n       the name's length in bytes, 1 byte, 1 to kMaxLanNameBytes
//   name    the host player's name in CP950, n bytes, nothing after it
// Anything else (another magic or version, a field out of range, bytes
// missing or left over, a name with control bytes or bytes CP950 does not
// know) is not an announcement.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/session/vocabulary.h"

namespace parvek {

// The UDP port announcements go to: the number of the game's TCP port.
inline constexpr uint16_t kLanAnnouncementPort = 13967;
inline constexpr uint8_t kLanAnnouncementVersion = 1;
inline constexpr std::string_view kLanAnnouncementMagic = "PVKH";
// Twenty Chinese characters; a longer name is cut when sent.
inline constexpr std::size_t kMaxLanNameBytes = 40;

struct LanAnnouncement {
  std::string name;  // UTF-8
  Difficulty difficulty = Difficulty::Easy;
  uint16_t port = 0;

  bool operator==(const LanAnnouncement&) const = default;
};

// The datagram; the name is cut to kMaxLanNameBytes between two characters.
std::string EncodeLanAnnouncement(const LanAnnouncement& announcement);
// The announcement the datagram holds; nothing for any other bytes.
std::optional<LanAnnouncement> DecodeLanAnnouncement(std::string_view datagram);

}  // namespace parvek
