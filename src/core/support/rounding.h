// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number conversions shared by the whole program: every float that becomes an
// integer goes to the nearest integer, halves to the even neighbour.
#include <cstdint>
#include <optional>
#include <string_view>

namespace parvek {

// Nearest integer, halves to even; values outside the int16_t range saturate.
int16_t RoundToInt16(double value);
// Nearest integer, halves to even; values outside the int32_t range saturate.
int32_t RoundToInt32(double value);
// Nearest integer, halves to even; nothing when the result is outside int16_t.
std::optional<int16_t> RoundToInt16Checked(double value);

// Reads a decimal number: surrounding blanks, an optional sign, digits with an
// optional fraction ("2", "-3", " 2.5 ", ".5", "7."). Anything else is not a
// number, the empty text included.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace parvek
