// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/cp950.h"

#include <gtest/gtest.h>

namespace parvek {
namespace {

TEST(Cp950, ChineseTextTakesTwoBytesACharacter) {
  const std::string big5 = "\xB9\x4C\xC3\xF6\xA6\xA8\xA5\x5C";
  EXPECT_EQ(Utf8ToCp950("過關成功"), big5);
  EXPECT_EQ(Cp950ToUtf8(big5), "過關成功");
  EXPECT_EQ(Utf8ToCp950("Player"), "Player");
}

TEST(Cp950, TrailBytesThatLookLikeAsciiSurvive) {
  // 許 ends in 0x5C ('\'), 功 too; neither may be split or escaped.
  const std::string text = "許功|";
  EXPECT_EQ(Cp950ToUtf8(Utf8ToCp950(text)), text);
  EXPECT_EQ(Utf8ToCp950("許").size(), 2u);
}

TEST(Cp950, TextOutsideTheCodePageIsReplaced) {
  EXPECT_EQ(Utf8ToCp950("a😀b"), "a?b");
  EXPECT_EQ(Cp950ToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Cp950ToUtf8("a\xB9"), "a\xEF\xBF\xBD");  // a lead byte cut off at the end
  // User-defined characters: one replacement each, no trail byte shown as '@'
  // or 'A'.
  EXPECT_EQ(Cp950ToUtf8("\xFA\x40\x81" "A" "\xA4\xFD"), "\xEF\xBF\xBD\xEF\xBF\xBD王");
}

}  // namespace
}  // namespace parvek
