// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language: Traditional Chinese, the game's own, Simplified
// Chinese or English. It changes only what the player reads; the files and
// the wire keep their words whatever it is.
#include <array>
#include <optional>
#include <string_view>

#include "core/app/data_paths.h"

namespace parvek {

enum class Language { Traditional, Simplified, English };
inline constexpr std::array<Language, 3> kLanguages = {Language::Traditional, Language::Simplified,
                                                       Language::English};

// "zh-TW", "zh-CN", "en": the words of --language and of the settings file.
const char* LanguageTag(Language language);
// The language of its tag, exactly as written; nothing for any other text.
std::optional<Language> LanguageFromTag(std::string_view tag);

// The language of a locale name ("zh_CN.UTF-8", "en_US", "C"): Traditional
// for zh_TW, zh_HK, zh_MO, C and POSIX, Simplified for zh_CN and zh_SG,
// English for every other language; nothing for the empty name.
std::optional<Language> LanguageOfLocale(std::string_view locale);

// The desktop's language: the first of LANGUAGE (its first entry of a colon
// list), LC_ALL, LC_MESSAGES and LANG that is set and not empty; Traditional
// when none is.
Language DesktopLanguage(const EnvironmentLookup& environment);

}  // namespace parvek
