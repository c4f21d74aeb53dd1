// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language for the texts the core makes. Every text is written
// here in Traditional Chinese, the game's own language, and that text is also
// the key of its translation: the window installs a lookup from the source
// text to the chosen language's, and without one the source text stands.
// A text with numbers or names in it is a pattern with %1, %2... filled in
// after it is translated, so that a translation may move them.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace parvek {

// Marks a source text kept in a table for the catalogue tool; it is the text
// itself, translated where it is shown.
constexpr const char* TextId(const char* source) { return source; }

// `pattern` with each %1 to %9 replaced by the argument of that number; a
// percent sign followed by anything else stays as it is.
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> args);

class Texts {
 public:
  using Lookup = std::function<std::string(const char* source)>;
  // An empty lookup brings back the source texts.
  void Install(Lookup lookup) { lookup_ = std::move(lookup); }
  // The translation of a source text, or the text itself.
  std::string Tr(const char* source) const { return lookup_ ? lookup_(source) : std::string(source); }
  // The translated pattern with its arguments filled in.
  std::string Tr(const char* pattern, std::initializer_list<std::string_view> args) const {
    return FillText(Tr(pattern), args);
  }

 private:
  Lookup lookup_;
};

}  // namespace parvek
