// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole pictures: the title and pause screens, the splash (also the
// about window's face), the picture help and the program icon.
#include <QImage>

#include "core/app/language.h"

namespace artgen {

// `scale` 1 or 2: each picture at its size or drawn at twice its size, its
// words in `language`.
QImage TitlePicture(int scale, parvek::Language language);
QImage PausePicture(int scale, parvek::Language language);
QImage SplashPicture(int scale, parvek::Language language);
QImage HelpPicture(int scale, parvek::Language language);
// The icon drawn `pixels` wide and high (its design is 256 x 256).
QImage IconPicture(int pixels);
// The sizes below 256 in which the icon is installed for the desktop.
inline constexpr int kDesktopIconSizes[] = {48, 64, 128};

}  // namespace artgen
