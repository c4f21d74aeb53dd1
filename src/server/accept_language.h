// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the server answers in, and which one a request's
// Accept-Language header asks for. Traditional Chinese is the game's own
// language and the answer to anything else.
#include <QByteArray>
#include <string_view>

#include "core/app/language.h"

namespace parvek {

// Headers longer than this are not read: no browser sends one, and reading
// it would only cost time.
inline constexpr size_t kMostAcceptLanguageBytes = 1024;

// The language with the highest q-value among those we have (ties go to the
// one listed first). zh-Hant and zh-TW/HK/MO, and plain zh, are
// Traditional; zh-Hans and zh-CN/SG/MY are Simplified (the script, when
// given, decides before the region); en and en-* are English. A header that
// is absent, empty, too long or names none of them gives Traditional.
Language PreferredLanguage(std::string_view header);

// The tag for <html lang> and Content-Language: "zh-Hant-TW", "zh-Hans-CN",
// "en".
QByteArray ContentLanguageTag(Language language);

}  // namespace parvek
