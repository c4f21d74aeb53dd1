// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/dialog_frame.h"

#include <QDialog>
#include <QScreen>

namespace parvek {
namespace {

// The two frame sizes together take 6 pixels across and 25 down from outerSize.
constexpr int kBorder = 3;
constexpr int kCaptionBar = 19;

}  // namespace

QFont MingFont(int points) {
  QFont font;
  // Families are tried in order: Latin letters come from kLatinSans and Chinese falls through to
  // the Ming font.
  font.setFamilies({kLatinSans, "新細明體"});
  font.setPointSize(points);
  return font;
}

void SetUpFixedDialog(QDialog& dialog, const QString& caption, QSize outerSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  // An outer size of 400×300 gives a client area of 394×275.
  dialog.setFixedSize(outerSize - QSize(2 * kBorder, 2 * kBorder + kCaptionBar));
  // The outer rectangle, frame included, is centred in the available area; with no screen the
  // dialog stays where it is.
  if (const QScreen* screen = dialog.screen()) {
    QRect outer(QPoint(), outerSize);
    outer.moveCenter(screen->availableGeometry().center());
    dialog.move(outer.topLeft());
  }
}

}  // namespace parvek
