#pragma once
// What the score dialogs share: the light blue face, the Ming font, a fixed
// size and a place in the middle of the screen.
#include <QFont>
#include <QSize>

class QDialog;
class QPushButton;
class QWidget;

namespace parvek {

// "新細明體" at `points`; the main window maps the family to an installed
// Ming font.
QFont MingFont(int points);

// Sets the caption, a fixed-size dialog frame with only a close box, the face
// colour RGB (192, 192, 255) and the 12-point Ming font, and places the
// dialog in the middle of its screen. `outerSize` is the size with the frame:
// a 3-pixel border and a 19-pixel caption bar.
void SetUpScoreDialog(QDialog& dialog, const QString& caption, QSize outerSize);

// A push button at `x, y` of `size` in the 9-point Ming font.
QPushButton* SmallButton(QWidget* parent, const char* objectName, const QString& caption, int x, int y, QSize size);

}  // namespace parvek
