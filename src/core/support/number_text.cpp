// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace parvek {

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Both zeros take this path, since -0 compares equal to 0, so negative zero also gives "0".
  if (value == 0) return "0";
  const double v = value;
  char buf[64];
  // The fewest significant digits (at most seven) that read back as `value`.
  int digits = 1;
  // Tries 1 to 6 significant digits; when none reads back as `value`, the loop ends with digits at
  // 7, and seven are used either way.
  for (; digits < 7; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    if (std::strtof(buf, nullptr) == value) break;
  }
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
  // The exponent is read from the e-form text: 37.5 prints as "3.75e+01", giving 1.
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  if (exponent < -5 || exponent >= 7) {
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, v);
    return buf;
  }
  // Decimals are the significant digits after the first, less the exponent: 37.5 has 3 digits and
  // exponent 1, so one decimal; -2000 has 1 digit and exponent 3, so max gives none.
  std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exponent), v);
  return buf;
}

}  // namespace parvek
