// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the window draws with, carried in the program's resources.
#include <QImage>

#include "assets/art/art_resources.h"
#include "core/app/language.h"
#include "ui/render/lazy.h"
#include "ui/render/tile_sprites.h"

namespace parvek {

// Each picture's device pixel ratio is `scale`: 2 for a screen of twice the
// usual pixel density, where the pictures drawn at 2x are used. A painter
// places them, and draws onto surfaces of the same ratio, in logical pixels.
struct Pictures {
  int scale = 1;
  // The language of the pictures with words: the status strip's sheet (its
  // banners) and the title, pause, splash and help pictures.
  Language language = Language::Traditional;
  Lazy<TileSprites> tiles;  // the tile sheet, cut into the sprites the painter draws
  Lazy<QImage> interface;   // the status strip's sheet
  Lazy<QImage> title;       // the title screen
  Lazy<QImage> pause;       // the pause screen
  Lazy<QImage> splash;      // the face of the splash and the about window
  Lazy<QImage> help;        // Form_Explain's picture
  QImage icon;
};

// Loads every picture from the resources at `scale` 1 or 2, those with words
// in `language`: the icon at once, the tiles, the status strip's sheet and
// the title on threads of their own meanwhile, the splash, pause and help
// pictures when first drawn. A picture that cannot be loaded is black at its
// proper size, so drawing never depends on it.
Pictures LoadPictures(int scale = 1, Language language = Language::Traditional);

// The pictures with words made again in `language`, as LoadPictures makes
// them.
void ChangeLanguage(Pictures& pictures, Language language);

// The splash's face alone, at `scale`, loaded at once on the calling thread.
QImage LoadSplash(int scale, Language language);

// A picture as the resources hold it, at `scale`, in `language`: the
// Traditional picture where the language has none of its own.
QImage ReadPicture(art::Picture picture, int scale, Language language);

// `picture` as 32-bit RGB at exactly `w` x `h` logical pixels at device pixel
// ratio `scale`: cut off, or padded with black; a picture that is so already
// is shared, not copied.
QImage FitPicture(const QImage& picture, int w, int h, int scale = 1);

// A black drawing surface of `size` logical pixels at device pixel ratio `scale`.
QImage Surface(QSize size, int scale);

}  // namespace parvek
