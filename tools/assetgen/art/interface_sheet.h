// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface sheet of the status strip: digits, labels, the life icon, the
// time bar, the title banner and the eleven level banners, on black.
#include <QImage>
#include <array>

namespace artgen {

// The words on the sheet in one language: the title banner's, and the names
// of the levels' shift patterns on the level banners, level 0 to 10.
struct SheetTexts {
  const char* titleBanner;
  std::array<const char*, 11> levelBanners;
};
// The game's own words, and those of the sheets for the other languages.
extern const SheetTexts kTraditionalTexts;
extern const SheetTexts kSimplifiedTexts;
extern const SheetTexts kEnglishTexts;

// `scale` 1 or 2: the sheet at its size or at twice its size.
QImage InterfaceSheet(int scale, const SheetTexts& texts = kTraditionalTexts);

}  // namespace artgen
