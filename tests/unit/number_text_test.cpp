// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/number_text.h"

#include <gtest/gtest.h>

namespace parvek {
namespace {

// Each case pairs a float with the text FloatText must give: at most seven significant digits with
// no trailing zeros, and an exponent form such as 1E+07 once the integer part needs eight digits.
TEST(FloatText, ShortestTextOfAtMostSevenDigits) {
  const struct {
    float in;
    const char* out;
  } cases[] = {
      {231, "231"},           {37.5f, "37.5"},        {-2000, "-2000"},       {0, "0"},
      {10, "10"},             {0.1f, "0.1"},          {2510, "2510"},         {123456.7f, "123456.7"},
      {229999.5f, "229999.5"}, {1e7f, "1E+07"},       {12345678, "1.234568E+07"}, {0.00001f, "0.00001"},
      {-0.5f, "-0.5"},        {1.0f / 3, "0.3333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace parvek
