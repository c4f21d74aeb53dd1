// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/small_windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "ui/i18n/tr.h"

namespace parvek {
namespace {

// These are logical sizes. ShowSplash multiplies kSplashSize by the image's device pixel ratio to
// cut the picture, and the dialogs fix their client area at these sizes.
constexpr QSize kSplashSize{369, 358};
constexpr QSize kHelpSize{640, 376};
constexpr QSize kAuthorSize{370, 359};

}  // namespace

void CentreOnScreen(QWidget& window) {
  // Uses the primary screen when the widget has none yet. With no screen at all, the window keeps
  // its position.
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // Moves the frame geometry, title bar included, so the whole frame is centred on the screen's
  // available area, not only the client area.
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

std::unique_ptr<QSplashScreen> ShowSplash(const QImage& face) {
  const qreal ratio = face.devicePixelRatio();
  // Cuts the top-left kSplashSize region in device pixels. At a ratio of 2 that is 738 x 716, so a
  // larger image shows only its corner.
  auto splash = std::make_unique<QSplashScreen>(QPixmap::fromImage(face.copy(QRect(QPoint(0, 0), kSplashSize * ratio))));
  splash->setFixedSize(kSplashSize);
  CentreOnScreen(*splash);
  splash->show();
  // The repaint and the processEvents call draw the splash now, before the caller goes on to load
  // the pictures without serving events.
  splash->repaint();
  QCoreApplication::processEvents();
  return splash;
}

PictureDialog::PictureDialog(const QString& caption, const QImage& face, QSize client, Qt::WindowFlags flags,
                             QWidget* parent)
    : QDialog(parent, flags) {
  setWindowTitle(caption);
  setFixedSize(client);
  setStyleSheet("background: black");
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap::fromImage(face));
  // The label fills the fixed client area. With its top-left alignment, a picture larger than the
  // area is clipped at its right and bottom edges.
  picture->setGeometry(0, 0, client.width(), client.height());
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CentreOnScreen(*this);
}

Form_Explain::Form_Explain(const QImage& help, QWidget* parent)
    : PictureDialog(Tr("遊戲說明"), help, kHelpSize, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint, parent) {}

Form_Author::Form_Author(const QImage& face, QWidget* parent)
    : PictureDialog(Tr("作者"), face, kAuthorSize,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint,
                    parent) {}

}  // namespace parvek
