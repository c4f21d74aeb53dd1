// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/score_dialog_look.h"

#include <QDialog>
#include <QPalette>
#include <QPushButton>

namespace parvek {

void SetUpScoreDialog(QDialog& dialog, const QString& caption, QSize outerSize) {
  SetUpFixedDialog(dialog, caption, outerSize);
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 255));
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
  dialog.setFont(MingFont(12));
}

QPushButton* SmallButton(QWidget* parent, const char* objectName, const QString& caption, int x, int y, QSize size) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setFont(MingFont(9));
  button->setGeometry(QRect(QPoint(x, y), size));
  return button;
}

}  // namespace parvek
