// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface sheet of the status strip: digits, labels, the life icon, the
// time bar, the title banner and the eleven level banners, on black.
#include <QImage>

#include "core/app/language.h"

namespace artgen {

// `scale` 1 or 2: the sheet at its size or at twice its size, its banners
// (the title banner and the names of the levels' shift patterns) in
// `language`.
QImage InterfaceSheet(int scale, parvek::Language language);

}  // namespace artgen
