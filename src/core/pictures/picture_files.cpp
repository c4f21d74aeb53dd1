// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pictures/picture_files.h"

namespace parvek {
namespace {

// Traditional and any value outside the enumerators get no suffix, so Traditional files carry the
// bare name.
const char* LanguageSuffix(Language language) {
  switch (language) {
    case Language::Traditional: return "";
    case Language::Simplified: return "-zh_CN";
    case Language::English: return "-en";
  }
  return "";
}

}  // namespace

std::string PictureFileName(std::string_view name, int scale, Language language) {
  // Only a scale of exactly 2 picks "@2x"; 0, 1 or 3 all give the 1x name.
  return std::string(name) + LanguageSuffix(language) + (scale == 2 ? "@2x.png" : ".png");
}

}  // namespace parvek
