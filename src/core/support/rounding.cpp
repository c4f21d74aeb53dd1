// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/rounding.h"

#include <cmath>
#include <limits>

namespace parvek {
namespace {

// std::nearbyint honours the current rounding mode, which nothing in the
// program changes from round-to-nearest-even.
template <typename Int>
std::optional<Int> RoundChecked(double value) {
  if (std::isnan(value)) return std::nullopt;
  // Halves go to the even neighbour here: 2.5 becomes 2 and 3.5 becomes 4.
  const double r = std::nearbyint(value);
  // The range test is on the rounded value, so for int16_t 32767.4 passes as 32767 while 32767.5
  // rounds to 32768 and fails; infinities fail too.
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max()))
    return std::nullopt;
  return static_cast<Int>(r);
}

template <typename Int>
Int RoundSaturating(double value) {
  // NaN has no side to saturate toward, so it becomes 0.
  if (std::isnan(value)) return 0;
  if (auto r = RoundChecked<Int>(value)) return *r;
  // Out of range, the sign of the input picks the end: 1e9 as int16_t gives 32767.
  return value < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int16_t RoundToInt16(double value) { return RoundSaturating<int16_t>(value); }
int32_t RoundToInt32(double value) { return RoundSaturating<int32_t>(value); }
std::optional<int16_t> RoundToInt16Checked(double value) { return RoundChecked<int16_t>(value); }

std::optional<double> ParseDecimal(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  text = text.substr(b, e - b);
  size_t i = 0;
  bool negative = false;
  // At most one sign is taken, and only before the digits.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double whole = 0;
  int digits = 0;
  // `digits` counts whole and fraction digits together, so "." or "-" alone is rejected below
  // while ".5" and "7." pass.
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) whole = whole * 10 + (text[i] - '0');
  double fraction = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 0.1;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits, scale /= 10) fraction += (text[i] - '0') * scale;
  }
  // Any byte left over, such as an inner blank, a second sign or an exponent as in "1e3", makes
  // the text not a number.
  if (digits == 0 || i != text.size()) return std::nullopt;
  const double v = whole + fraction;
  return negative ? -v : v;
}

}  // namespace parvek
