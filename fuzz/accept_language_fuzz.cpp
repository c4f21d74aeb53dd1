// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reading of a request's Accept-Language
// header. None may crash or hang; the answer is one of the three languages,
// the same for the same bytes, and the game's own for a header past the
// bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/accept_language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view header(reinterpret_cast<const char*>(data), size);
  const parvek::Language language = parvek::PreferredLanguage(header);
  if (language != parvek::Language::Traditional && language != parvek::Language::Simplified &&
      language != parvek::Language::English)
    std::abort();
  if (size > parvek::kMostAcceptLanguageBytes && language != parvek::Language::Traditional) std::abort();
  if (parvek::PreferredLanguage(header) != language) std::abort();
  return 0;
}
