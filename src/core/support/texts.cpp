// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/support/texts.h"

namespace parvek {

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // Only one digit is read, so "%10" is %1 followed by '0'; a number beyond the argument count,
    // like %3 with two arguments, leaves "%3" in the text.
    const std::size_t number = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '0') : 0;
    if (pattern[i] == '%' && number >= 1 && number <= args.size()) {
      text += args.begin()[number - 1];
      // Skips the digit that has just been used.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace parvek
