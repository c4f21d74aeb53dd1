// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/language.h"

namespace parvek {
namespace {

struct Tagged {
  Language language;
  const char* tag;
};
constexpr Tagged kTags[] = {
    {Language::Traditional, "zh-TW"}, {Language::Simplified, "zh-CN"}, {Language::English, "en"}};

// The locales whose language is not English, by their language and region.
struct ChineseLocale {
  std::string_view prefix;
  Language language;
};
constexpr ChineseLocale kChineseLocales[] = {
    {"zh_TW", Language::Traditional}, {"zh_HK", Language::Traditional}, {"zh_MO", Language::Traditional},
    {"zh_CN", Language::Simplified},  {"zh_SG", Language::Simplified},
};

// The name without its encoding and modifier: "zh_TW.UTF-8@x" gives "zh_TW".
std::string_view WithoutEncoding(std::string_view locale) { return locale.substr(0, locale.find_first_of(".@")); }

}  // namespace

const char* LanguageTag(Language language) {
  for (const Tagged& t : kTags)
    if (t.language == language) return t.tag;
  return kTags[0].tag;
}

std::optional<Language> LanguageFromTag(std::string_view tag) {
  for (const Tagged& t : kTags)
    if (tag == t.tag) return t.language;
  return std::nullopt;
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
  if (locale.empty()) return std::nullopt;
  const std::string_view name = WithoutEncoding(locale);
  if (name == "C" || name == "POSIX") return Language::Traditional;
  for (const ChineseLocale& c : kChineseLocales)
    if (name == c.prefix) return c.language;
  return Language::English;
}

Language DesktopLanguage(const EnvironmentLookup& environment) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = environment(name);
    if (!value) continue;
    // LANGUAGE lists languages in the order the user prefers them.
    const std::string_view first = std::string_view(*value).substr(0, value->find(':'));
    if (const std::optional<Language> language = LanguageOfLocale(first)) return *language;
  }
  return Language::Traditional;
}

}  // namespace parvek
