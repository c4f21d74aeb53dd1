// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parvek {
namespace {

// Ties round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Anything else goes to the
// nearest integer, and -0.4 gives 0.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in;
    int16_t out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundToInt16(c.in), c.out) << c.in;
}

// RoundToInt16 clamps to the int16 range. The Checked form returns nullopt when the rounded value
// does not fit, or for NaN. -32768.5 ties to even at -32768, which fits. RoundToInt32 clamps the
// same way at the int32 bounds.
TEST(Rounding, OutOfRangeSaturatesOrIsRefused) {
  EXPECT_EQ(RoundToInt16(40000), 32767);
  EXPECT_EQ(RoundToInt16(-40000), -32768);
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  EXPECT_FALSE(RoundToInt16Checked(32767.5).has_value());  // rounds to 32768
  EXPECT_EQ(RoundToInt16Checked(-32768.5), -32768);        // halves to even
  EXPECT_FALSE(RoundToInt16Checked(NAN).has_value());
  EXPECT_EQ(RoundToInt32(1e12), 2147483647);
}

// Only plain decimals parse. Spaces or tabs may surround them, a sign may lead and a point may
// start or end them. Exponents, hex, a decimal comma, inner spaces and a sign or point alone all
// give nullopt.
TEST(Rounding, ParseDecimalAcceptsOnlyPlainDecimals) {
  const struct {
    const char* text;
    bool number;
    double value;
  } cases[] = {
      {"2", true, 2},     {" 2.5 ", true, 2.5}, {"-3", true, -3}, {"+1", true, 1},  {".5", true, 0.5},
      {"7.", true, 7},    {"\t37\t", true, 37}, {"", false, 0},   {"abc", false, 0}, {"1e3", false, 0},
      {"-", false, 0},    {".", false, 0},      {"1 2", false, 0}, {"0x10", false, 0}, {"2,5", false, 0},
  };
  for (const auto& c : cases) {
    const auto v = ParseDecimal(c.text);
    EXPECT_EQ(v.has_value(), c.number) << '"' << c.text << '"';
    // The value is compared only when a number was both expected and parsed, so a wrong acceptance
    // fails on has_value and nothing else.
    if (v && c.number) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace parvek
