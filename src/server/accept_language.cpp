// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/accept_language.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace parvek {
namespace {

std::string_view Trimmed(std::string_view text) {
  // Only spaces and tabs are trimmed, not other whitespace.
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Each byte goes to tolower as unsigned char, so bytes above 0x7F never reach it as negative
  // values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// A qvalue in thousandths: "0", "0.5", "1.000"; nothing for anything else.
std::optional<int> Thousandths(std::string_view text) {
  // A qvalue starts with 0 or 1; anything else, the empty text included, is malformed.
  if (text.empty() || (text[0] != '0' && text[0] != '1')) return std::nullopt;
  int value = (text[0] - '0') * 1000;
  if (text.size() == 1) return value;
  // At most three decimals: "0.125" is five bytes. "0." is accepted as 0, and "1.5" is refused
  // below, since 1500 is over 1000.
  if (text[1] != '.' || text.size() > 5) return std::nullopt;
  int scale = 100;
  for (char c : text.substr(2)) {
    if (c < '0' || c > '9') return std::nullopt;
    value += (c - '0') * scale;
    scale /= 10;
  }
  return value <= 1000 ? std::optional<int>(value) : std::nullopt;
}

// The weight of one list member's parameters: 1000 without a q, nothing
// when the q is malformed.
std::optional<int> Weight(std::string_view parameters) {
  while (!parameters.empty()) {
    // Only the first q= parameter counts; other parameters, like "level=1", are passed over.
    const size_t end = parameters.find(';');
    const std::string_view parameter = Trimmed(parameters.substr(0, end));
    parameters = end == std::string_view::npos ? std::string_view() : parameters.substr(end + 1);
    if (parameter.size() >= 2 && (parameter[0] == 'q' || parameter[0] == 'Q') && parameter[1] == '=')
      return Thousandths(Trimmed(parameter.substr(2)));
  }
  return 1000;
}

// Which of our languages a language range names, if any.
std::optional<Language> Named(std::string_view range) {
  const std::string tag = Lower(range);
  // Only "en" itself or an "en-" tag matches, so "eng" or "*" names nothing.
  if (tag == "en" || tag.starts_with("en-")) return Language::English;
  if (tag != "zh" && !tag.starts_with("zh-")) return std::nullopt;
  std::optional<Language> byRegion;
  // `at` points at the '-' that ends the previous subtag; each pass reads up to the next '-'. For
  // "zh-tw-hans", "tw" sets the region, then "hans" returns Simplified.
  size_t at = 2;
  while (at < tag.size()) {
    const size_t end = std::min(tag.find('-', at + 1), tag.size());
    const std::string_view subtag = std::string_view(tag).substr(at + 1, end - at - 1);
    if (subtag == "hant") return Language::Traditional;
    if (subtag == "hans") return Language::Simplified;
    // The first region subtag decides; a later one does not override it.
    if (!byRegion && (subtag == "cn" || subtag == "sg" || subtag == "my")) byRegion = Language::Simplified;
    if (!byRegion && (subtag == "tw" || subtag == "hk" || subtag == "mo")) byRegion = Language::Traditional;
    at = end;
  }
  // Plain zh says nothing of the script: the game's own one.
  return byRegion.value_or(Language::Traditional);
}

}  // namespace

Language PreferredLanguage(std::string_view header) {
  // An overlong header is not parsed at all; the default stands.
  if (header.size() > kMostAcceptLanguageBytes) return Language::Traditional;
  Language best = Language::Traditional;
  // Starting at 0 means a member with q=0 never wins, and the strict comparison below keeps the
  // first of equal weights.
  int bestWeight = 0;
  while (!header.empty()) {
    const size_t end = header.find(',');
    const std::string_view member = header.substr(0, end);
    header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
    const size_t semicolon = member.find(';');
    // The range is the text before the first ';'; the rest goes to Weight, and a member without
    // ';' gets weight 1000.
    const auto language = Named(Trimmed(member.substr(0, semicolon)));
    const auto weight = Weight(semicolon == std::string_view::npos ? std::string_view() : member.substr(semicolon + 1));
    // A member with a malformed q is left out even when it names one of our languages.
    if (language && weight && *weight > bestWeight) {
      best = *language;
      bestWeight = *weight;
    }
  }
  return best;
}

QByteArray ContentLanguageTag(Language language) {
  switch (language) {
    case Language::Simplified:
      return "zh-Hans-CN";
    case Language::English:
      return "en";
    case Language::Traditional:
      break;
  }
  // Traditional breaks out of the switch to this tag.
  return "zh-Hant-TW";
}

}  // namespace parvek
