// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/lan_announcement.h"

#include <gtest/gtest.h>

#include <string>

namespace parvek {
namespace {

using namespace std::string_literals;

// 小明 in CP950.
const std::string kXiaoMing = "\xA4\x70\xA9\xFA";

// Lays out an announcement by hand: four magic bytes, a version byte, a difficulty byte, two port
// bytes, a one-byte name length, then the name bytes, so nine bytes precede the name.
std::string Datagram(std::string magic, char version, char difficulty, std::string port, std::string name) {
  return magic + version + difficulty + port + static_cast<char>(name.size()) + name;
}

TEST(LanAnnouncementTest, EncodesTheFixedFieldsAndTheNameInCp950) {
  const std::string datagram = EncodeLanAnnouncement({"小明", Difficulty::Hard, 13967});
  // Hard goes out as 2, and port 13967 goes out high byte first as 0x36 0x8F (0x36 × 256 + 0x8F =
  // 13967).
  EXPECT_EQ(datagram, Datagram("PVKH", 1, 2, "\x36\x8F", kXiaoMing));
  EXPECT_EQ(DecodeLanAnnouncement(datagram), (LanAnnouncement{"小明", Difficulty::Hard, 13967}));
}

TEST(LanAnnouncementTest, ALongNameIsCutBetweenTwoCharactersAndStillReads) {
  std::string name = "a";
  for (int i = 0; i < 20; ++i) name += "明";  // 1 + 40 bytes in CP950
  const std::string datagram = EncodeLanAnnouncement({name, Difficulty::Easy, 1});
  // Decoding turns the cut name back into UTF-8, where each 明 takes three bytes, which is what the
  // substr below counts.
  const auto decoded = DecodeLanAnnouncement(datagram);
  ASSERT_TRUE(decoded);
  // Nineteen whole characters after the "a": the twentieth would split.
  EXPECT_EQ(decoded->name, name.substr(0, 1 + 19 * 3));
  // Nine fixed bytes plus 39 name bytes: the "a" and nineteen two-byte characters.
  EXPECT_EQ(datagram.size(), 9u + 39u);
}

// Only a whole, well-formed datagram decodes. The length byte must match what follows, and the
// name must be 1 to kMaxLanNameBytes bytes with no control byte, DEL or lone lead byte. The
// version byte must be 1, the difficulty 0 to 2 and the port not 0.
TEST(LanAnnouncementTest, AnythingButAWholeAnnouncementIsIgnored) {
  // Each damaged case is this good datagram cut or extended, or a Datagram with one field changed.
  const std::string good = Datagram("PVKH", 1, 1, "\x36\x8F", kXiaoMing);
  const struct {
    const char* why;
    std::string datagram;
    bool read;
  } cases[] = {
      {"good", good, true},
      {"plain ASCII name", Datagram("PVKH", 1, 0, "\x00\x01"s, "Ann"), true},
      {"longest name", Datagram("PVKH", 1, 0, "\x00\x01"s, std::string(kMaxLanNameBytes, 'x')), true},
      {"wrong magic", Datagram("PVKX", 1, 1, "\x36\x8F", kXiaoMing), false},
      {"wrong version", Datagram("PVKH", 2, 1, "\x36\x8F", kXiaoMing), false},
      {"version 0", Datagram("PVKH", 0, 1, "\x36\x8F", kXiaoMing), false},
      {"empty", "", false},
      {"magic only", "PVKH", false},
      {"cut short in the fixed fields", good.substr(0, 8), false},
      {"cut short in the name", good.substr(0, good.size() - 1), false},
      {"a byte left over", good + "x", false},
      {"too long a name", Datagram("PVKH", 1, 0, "\x00\x01"s, std::string(kMaxLanNameBytes + 1, 'x')), false},
      {"empty name", Datagram("PVKH", 1, 0, "\x00\x01"s, ""), false},
      {"bad difficulty", Datagram("PVKH", 1, 3, "\x36\x8F", kXiaoMing), false},
      {"negative difficulty", Datagram("PVKH", 1, '\xFF', "\x36\x8F", kXiaoMing), false},
      {"port 0", Datagram("PVKH", 1, 0, "\x00\x00"s, kXiaoMing), false},
      {"control byte in the name", Datagram("PVKH", 1, 0, "\x00\x01"s, "A\nB"), false},
      {"NUL in the name", Datagram("PVKH", 1, 0, "\x00\x01"s, "A\0B"s), false},
      {"DEL in the name", Datagram("PVKH", 1, 0, "\x00\x01"s, "A\x7F"), false},
      {"lead byte without its trail", Datagram("PVKH", 1, 0, "\x00\x01"s, "A\xA4"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeLanAnnouncement(c.datagram).has_value(), c.read) << c.why;
}

}  // namespace
}  // namespace parvek
