#pragma once
// picMouse, the 21 x 21 cursor picture of the second player: an arrow whose
// tip is its top-left corner, the point that chooses.
#include <QImage>

namespace parvek {

class PictureBox;

// The arrow on black; `shape` gets its outline as an alpha mask.
QImage PartnerCursorPicture(QImage* shape);

PictureBox* CreatePartnerCursor(QWidget* parent);

}  // namespace parvek
