// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/score_dialog_look.h"

#include <QDialog>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

namespace parvek {

void SetUpScoreDialog(QDialog& dialog, const QString& caption, QSize outerSize) {
  SetUpFixedDialog(dialog, caption, outerSize);
  // The window colour shows only because auto fill is turned on below.
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 255));
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
  // Child widgets inherit this 12-point font unless they set their own, as SmallButton does.
  dialog.setFont(MingFont(12));
}

QPushButton* SmallButton(QWidget* parent, const char* objectName, const QString& caption, int x, int y, QSize size) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  // This overrides the dialog's 12-point font for the button alone.
  button->setFont(MingFont(9));
  button->setGeometry(QRect(QPoint(x, y), size));
  return button;
}

QTreeWidget* RowList(QWidget* parent, const char* objectName, QRect geometry, const QStringList& headers,
                     std::initializer_list<int> widths) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(objectName);
  list->setGeometry(geometry);
  // The rows are flat, so no root decoration is drawn.
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setHeaderLabels(headers);
  list->header()->setSectionsMovable(false);
  // The last column is not stretched, and the minimum section size is 1, so each column keeps the
  // width given, even a narrow one.
  list->header()->setStretchLastSection(false);
  list->header()->setMinimumSectionSize(1);
  int column = 0;
  // Widths are given to columns from the left; columns with no width given keep their default.
  for (const int width : widths) list->setColumnWidth(column++, width);
  return list;
}

}  // namespace parvek
