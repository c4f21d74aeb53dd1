// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// picMouse, the 21 x 21 cursor picture of the second player: an arrow whose
// tip is its top-left corner, the point that chooses.
#include <QImage>

namespace parvek {

class PictureBox;

// The arrow on black at device pixel ratio `scale`; `shape` gets its outline
// as an alpha mask.
QImage PartnerCursorPicture(QImage* shape, int scale);

// The cursor picture drawn at `scale` 1 or 2; its outline, the widget's mask,
// is in logical pixels.
PictureBox* CreatePartnerCursor(QWidget* parent, int scale);

}  // namespace parvek
