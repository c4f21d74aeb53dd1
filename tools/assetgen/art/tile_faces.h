// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 42 tile faces: three numbered suits of nine (coins, bamboo,
// characters), four winds, sun, moon and star, then the two families of four
// that pair within their family: the flowers 梅蘭竹菊 and the seasons 春夏秋冬.
#include <QImage>

namespace artgen {

// Face `face` (0 to 41), 40 x 50 times `scale`, transparent where the
// tile's top shows.
QImage DrawFace(int face, int scale = 1);

}  // namespace artgen
