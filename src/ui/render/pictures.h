#pragma once
// The pictures the window draws with, carried in the program's resources.
#include <QImage>

namespace parvek {

struct Pictures {
  QImage tiles;      // the tile sheet
  QImage interface;  // the status strip's sheet
  QImage title;      // the title screen
  QImage pause;      // the pause screen
  QImage splash;     // the face of the splash and the about window
  QImage help;       // Form_Explain's picture
  QImage icon;
};

// Loads every picture from the resources. A picture that cannot be loaded is
// black at its proper size, so drawing never depends on it.
Pictures LoadPictures();

// `picture` as 32-bit RGB at exactly `w` x `h`: cut off, or padded with black.
QImage FitPicture(const QImage& picture, int w, int h);

}  // namespace parvek
