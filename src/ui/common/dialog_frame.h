// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's small dialogs share: the Ming font and a fixed frame in the
// middle of the screen.
#include <QFont>
#include <QSize>
#include <QString>

class QDialog;

namespace parvek {

// The sans-serif font the dialogs' Latin letters are drawn in: the Ming
// font's own Latin letters are hard to read ("l" looks like "1").
inline constexpr const char* kLatinSans = "DejaVu Sans Condensed";

// "新細明體" at `points` for Chinese, the program mapping the family to an
// installed Ming font; Latin letters and digits come from kLatinSans.
QFont MingFont(int points);

// Sets the caption and a fixed-size dialog frame with only a close box, and
// places the dialog in the middle of its screen. `outerSize` is the size with
// the frame: a 3-pixel border and a 19-pixel caption bar.
void SetUpFixedDialog(QDialog& dialog, const QString& caption, QSize outerSize);

}  // namespace parvek
