#pragma once
// The interface sheet of the status strip: digits, labels, the life icon, the
// time bar, the title banner and the eleven level banners, on black.
#include <QImage>

namespace artgen {

// `scale` 1 or 2: the sheet at its size or at twice its size.
QImage InterfaceSheet(int scale);

// The Chinese names of the levels' shift patterns, level 0 to 10.
extern const char* const kLevelBannerNames[11];

}  // namespace artgen
