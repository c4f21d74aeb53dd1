#include "ui/scores/score_dialog_look.h"

#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace parvek {
namespace {

constexpr int kBorder = 3;
constexpr int kCaptionBar = 19;

}  // namespace

QFont MingFont(int points) {
  QFont font("新細明體");
  font.setPointSize(points);
  return font;
}

void SetUpScoreDialog(QDialog& dialog, const QString& caption, QSize outerSize) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  dialog.setFixedSize(outerSize - QSize(2 * kBorder, 2 * kBorder + kCaptionBar));
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 255));
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
  dialog.setFont(MingFont(12));
  if (const QScreen* screen = dialog.screen()) {
    QRect outer(QPoint(), outerSize);
    outer.moveCenter(screen->availableGeometry().center());
    dialog.move(outer.topLeft());
  }
}

QPushButton* SmallButton(QWidget* parent, const char* objectName, const QString& caption, int x, int y, QSize size) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setFont(MingFont(9));
  button->setGeometry(QRect(QPoint(x, y), size));
  return button;
}

}  // namespace parvek
