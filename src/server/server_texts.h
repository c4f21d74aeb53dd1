// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the server shows a person, in each of its languages. A text is
// written in the code in Traditional Chinese, the game's own language, and
// looked up here by that text; field values (difficulty words, reason
// words, the game's own words in an upload) are never looked up.
#include <QString>
#include <span>

#include "server/accept_language.h"

namespace parvek {

// `traditional` in `language`; `traditional` itself for Traditional Chinese
// and for a text without a translation.
QString Phrase(Language language, const char* traditional);

// Each text with its translations, for the tests that check them.
struct PhraseTranslations {
  const char* traditional;
  const char* simplified;
  const char* english;
};
std::span<const PhraseTranslations> PhraseTable();

}  // namespace parvek
