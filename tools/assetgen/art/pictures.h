#pragma once
// The whole pictures: the title and pause screens, the splash (also the
// about window's face), the picture help and the program icon.
#include <QImage>

namespace artgen {

QImage TitlePicture();
QImage PausePicture();
QImage SplashPicture();
QImage HelpPicture();
QImage IconPicture();

}  // namespace artgen
