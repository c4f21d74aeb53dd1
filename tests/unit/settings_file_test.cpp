// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/settings_file.h"

#include <gtest/gtest.h>

#include <string>

namespace parvek {
namespace {

using namespace std::string_literals;

// CP950 bytes of a few characters whose trail byte is also an ASCII byte.
const std::string kBao = "\xA5\x5D";   // 包, trail ']'
// kYi and kWu differ only in a trail byte that reads as 'A' in one and 'a' in the other. A key
// match that folded ASCII case byte by byte would therefore treat them as one key.
const std::string kYi = "\xA4\x41";    // 乙, trail 'A'
const std::string kWu = "\xA4\x61";    // 兀, trail 'a'
const std::string kZhong = "\xA4\xA4"; // 中, trail byte in the lead range

// Each row gives a whole file's text, the section and key to look up, and the value expected.
// `what` labels the row in failure messages.
struct LookupCase {
  const char* what;
  std::string file;
  std::string section;
  std::string key;
  std::string expected;
};

// Names match without regard to ASCII case, blanks are trimmed, and one pair of enclosing quotes
// is stripped after trimming. For example, ` "  v "  ` trims to `"  v "` and then strips to `  v
// `. The first matching section and the first matching key win, so the later `[s]` and `K` are
// ignored. Any lookup that finds nothing gives the empty string.
TEST(ProfileValueTest, FindsValuesAsAPrivateProfileReaderDoes) {
  const LookupCase cases[] = {
      {"plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
      {"names ignore ASCII case", "[tesmov3.0]\r\nUSERNAME=Ann\r\n", "TesmoV3.0", "UserName", "Ann"},
      {"blanks trimmed", " \t[ S ]  \r\n  k \t=  v w \t\r\n", "S", "k", "v w"},
      {"quotes removed", "[S]\r\nk= \"  v \"  \r\n", "S", "k", "  v "},
      {"lone quote kept", "[S]\r\nk=\"v\r\n", "S", "k", "\"v"},
      {"single quote char", "[S]\r\nk=\"\r\n", "S", "k", "\""},
      {"value holds '='", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
      {"empty value", "[S]\r\nk=\r\n", "S", "k", ""},
      {"first section wins", "[S]\r\nk=1\r\n[T]\r\n[s]\r\nk=2\r\n", "S", "k", "1"},
      {"first key wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
      {"key of another section", "[T]\r\nk=1\r\n[S]\r\nj=2\r\n", "S", "k", ""},
      {"key before any section", "k=1\r\n[S]\r\n", "S", "k", ""},
      {"missing section", "[T]\r\nk=1\r\n", "S", "k", ""},
      {"header without ']'", "[S\r\nk=v\r\n", "S", "k", ""},
      {"text after header", "[S] ; note\r\nk=v\r\n", "S", "k", "v"},
      {"LF line ends", "[S]\nk=v\n", "S", "k", "v"},
      {"lone CR line ends", "[S]\rk=v\r", "S", "k", "v"},
      {"no final line end", "[S]\r\nk=v", "S", "k", "v"},
      {"Big5 trail ']' inside a section name", "[" + kBao + "]\r\nk=v\r\n", kBao, "k", "v"},
      {"Big5 trail bytes keep their case", "[S]\r\n" + kYi + "=1\r\n" + kWu + "=2\r\n", "S", kWu, "2"},
      {"Big5 value kept byte for byte", "[S]\r\nk=\xB9\x4C\xC3\xF6\xA6\xA8\xA5\x5C\r\n", "S", "k",
       "\xB9\x4C\xC3\xF6\xA6\xA8\xA5\x5C"},
  };
  // Every row is parsed from scratch, so one case's file never leaks into the next.
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileValue(ParseProfile(c.file), c.section, c.key), c.expected) << c.what;
  }
}

// A row gives the file before the write, the key and value written into section "S", and the exact
// bytes expected after formatting.
struct SetCase {
  const char* what;
  std::string before;
  std::string key;
  std::string value;
  std::string after;
};

// An existing key keeps its line and its spelling up to '=', and only the value is replaced; "K =
// old" becomes "K =new". A new key goes after the section's last non-blank line, before any blank
// line. A missing section is appended at the end. Every line end comes out as CR LF, and a value
// is cut at its first line break so it cannot start a new section.
TEST(SetProfileValueTest, RewritesOnlyWhatItMust) {
  const SetCase cases[] = {
      {"empty file", "", "k", "v", "[S]\r\nk=v\r\n"},
      {"replaced in place", "; note\r\n[s]\r\na=1\r\nK = old\r\nb=2\r\n", "k", "new",
       "; note\r\n[s]\r\na=1\r\nK =new\r\nb=2\r\n"},
      {"first duplicate replaced", "[S]\r\nk=1\r\nk=2\r\n", "k", "v", "[S]\r\nk=v\r\nk=2\r\n"},
      {"appended after the section's last line", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", "k", "v",
       "[S]\r\na=1\r\nk=v\r\n\r\n[T]\r\nb=2\r\n"},
      {"empty section", "[S]\r\n[T]\r\n", "k", "v", "[S]\r\nk=v\r\n[T]\r\n"},
      {"section appended at the end", "[T]\r\nb=2", "k", "v", "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
      {"other lines kept, line ends made CR LF", "junk \xFF\0line\n[S]\rk=1\n"s, "k", "2",
       "junk \xFF\0line\r\n[S]\r\nk=2\r\n"s},
      {"value cut at its first line break", "[S]\r\n", "k", "a\r\n[X]\r\nk=b", "[S]\r\nk=a\r\n"},
      {"Big5 trail '\\' written as is", "", "k", "\xA5\x5C", "[S]\r\nk=\xA5\x5C\r\n"},
  };
  // Each row parses its own text, writes once, and compares the formatted bytes.
  for (const auto& c : cases) {
    ProfileText profile = ParseProfile(c.before);
    SetProfileValue(profile, "S", c.key, c.value);
    EXPECT_EQ(FormatProfile(profile), c.after) << c.what;
  }
}

// The five writes touch only three keys, because "username" matches the "UserName" line and
// replaces it in place. The new section therefore adds four lines to the two already there, which
// is where the count of 6 comes from. The '=' and ';' in Memo's value survive the round trip
// untouched.
TEST(SetProfileValueTest, WrittenValuesReadBack) {
  ProfileText profile = ParseProfile("[Other]\r\nk=0\r\n");
  const std::pair<std::string, std::string> writes[] = {
      {"UserName", "Ann"}, {"PlayCount", "1"}, {"username", "Bo"}, {"Memo", "a=b;c"}, {"PlayCount", "2"},
  };
  for (const auto& [key, value] : writes) SetProfileValue(profile, "TesmoV3.0", key, value);
  const ProfileText reread = ParseProfile(FormatProfile(profile));
  EXPECT_EQ(ProfileValue(reread, "TesmoV3.0", "UserName"), "Bo");
  EXPECT_EQ(ProfileValue(reread, "TesmoV3.0", "PlayCount"), "2");
  EXPECT_EQ(ProfileValue(reread, "TesmoV3.0", "Memo"), "a=b;c");
  EXPECT_EQ(ProfileValue(reread, "Other", "k"), "0");
  EXPECT_EQ(reread.lines.size(), 6u);
}

// A row gives a stored value and what a 510-byte cut must leave of it.
struct CutCase {
  const char* what;
  std::string value;
  std::string expected;
};

// Builds `s` repeated `n` times, used to make long runs of one two-byte character.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The cut never splits a two-byte character and stops at the first NUL. 509 'a' plus a two-byte
// character is 511 bytes, so that character is dropped. 300 copies of kZhong cut to 255 whole
// characters, which is 510 bytes. With one 'a' in front only 254 fit, since 1 + 2×254 = 509 and
// the next character would end at byte 511. All of these bytes are alike, so the pairing must be
// counted from the value's start.
TEST(CutValueTest, KeepsAtMost510BytesOfWholeCharacters) {
  const CutCase cases[] = {
      {"short", "abc", "abc"},
      {"long", std::string(600, 'a'), std::string(510, 'a')},
      {"character ends at the cut", std::string(508, 'a') + "\xB9\x4C", std::string(508, 'a') + "\xB9\x4C"},
      {"character across the cut", std::string(509, 'a') + "\xB9\x4C", std::string(509, 'a')},
      {"lead-range trail bytes at the cut", Repeat(kZhong, 300), Repeat(kZhong, 255)},
      {"lead-range trail bytes across the cut", "a" + Repeat(kZhong, 300), "a" + Repeat(kZhong, 254)},
      {"text before NUL", "ab\0cd"s, "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutValue(c.value, 510), c.expected) << c.what;
}

}  // namespace
}  // namespace parvek
