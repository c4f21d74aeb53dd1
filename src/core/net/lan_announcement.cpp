// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/lan_announcement.h"

#include <algorithm>

#include "core/support/cp950.h"

namespace parvek {
namespace {

// 4 magic bytes, plus 1 version, 1 difficulty, 2 port and 1 length byte, make 9.
constexpr std::size_t kFixedBytes = 9;  // magic, version, difficulty, port, name length

// CP950 trail bytes are never below 0x40, so a byte below 0x20 or a DEL is a
// control character wherever it stands.
bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Covers 0x00 to 0x1F and 0x7F.
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string EncodeLanAnnouncement(const LanAnnouncement& announcement) {
  // The name is converted before it is cut, because the limit counts CP950 bytes, not UTF-8 bytes.
  const std::string cp950 = Utf8ToCp950(announcement.name);
  const std::string_view name = Cp950Prefix(cp950, kMaxLanNameBytes);
  std::string datagram(kLanAnnouncementMagic);
  datagram += static_cast<char>(kLanAnnouncementVersion);
  datagram += static_cast<char>(DifficultyIndex(announcement.difficulty));
  // High byte first: port 13967 (0x368F) becomes bytes 0x36 then 0x8F.
  datagram += static_cast<char>(announcement.port >> 8);
  datagram += static_cast<char>(announcement.port & 0xFF);
  // One byte is enough, since the name is at most kMaxLanNameBytes long.
  datagram += static_cast<char>(name.size());
  datagram += name;
  return datagram;
}

std::optional<LanAnnouncement> DecodeLanAnnouncement(std::string_view datagram) {
  // Fewer than 9 bytes cannot hold the fixed fields; this is checked before byte() reads indexes 4
  // to 8.
  if (datagram.size() < kFixedBytes || !datagram.starts_with(kLanAnnouncementMagic)) return std::nullopt;
  const auto byte = [datagram](std::size_t i) { return static_cast<unsigned char>(datagram[i]); };
  if (byte(4) != kLanAnnouncementVersion) return std::nullopt;
  const std::optional<Difficulty> difficulty = DifficultyFromIndex(byte(5));
  const auto port = static_cast<uint16_t>(byte(6) << 8 | byte(7));
  const std::size_t nameBytes = byte(8);
  // The length byte could say up to 255, but an empty name or one over kMaxLanNameBytes is
  // refused.
  if (!difficulty || port == 0 || nameBytes == 0 || nameBytes > kMaxLanNameBytes) return std::nullopt;
  // The size must match exactly: no name bytes missing and nothing left over.
  if (datagram.size() != kFixedBytes + nameBytes) return std::nullopt;
  const std::string_view name = datagram.substr(kFixedBytes);
  if (std::ranges::any_of(name, IsControlByte)) return std::nullopt;
  std::string utf8 = Cp950ToUtf8(name);
  // Checked after the whole conversion, so a name with any unknown byte is refused whole.
  if (utf8.find("\xEF\xBF\xBD") != std::string::npos) return std::nullopt;  // U+FFFD: not CP950
  return LanAnnouncement{std::move(utf8), *difficulty, port};
}

}  // namespace parvek
