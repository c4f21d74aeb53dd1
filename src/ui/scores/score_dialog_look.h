// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the score dialogs share: the light blue face, the Ming font, a fixed
// size and a place in the middle of the screen.
#include <QRect>
#include <QSize>
#include <QStringList>
#include <initializer_list>

#include "ui/common/dialog_frame.h"

class QDialog;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace parvek {

// A fixed dialog frame (SetUpFixedDialog) with the face colour
// RGB (192, 192, 255) and the 12-point Ming font.
void SetUpScoreDialog(QDialog& dialog, const QString& caption, QSize outerSize);

// The score windows' size. The window is 459 x 392 pixels with its frame,
// which would leave the lower ten pixels of the bottom row of buttons
// (344 + 33 = 377) outside it; it is made tall enough to show them whole.
inline constexpr QSize kScoreWindowSize(459, 410);

// A push button at `x, y` of `size` in the 9-point Ming font.
QPushButton* SmallButton(QWidget* parent, const char* objectName, const QString& caption, int x, int y, QSize size);

// A list of rows at `geometry`, one column a header, each column at its
// width whatever minimum the font would give; a row is chosen whole.
QTreeWidget* RowList(QWidget* parent, const char* objectName, QRect geometry, const QStringList& headers,
                     std::initializer_list<int> widths);

}  // namespace parvek
