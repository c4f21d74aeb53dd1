// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small windows around the main window: the splash screen, the
// picture help Form_Explain and the about window Form_Author.
#include <QDialog>
#include <QImage>
#include <QSplashScreen>
#include <memory>

namespace parvek {

void CentreOnScreen(QWidget& window);

// The splash screen: shown and painted at once, closed when the main window is
// loaded.
std::unique_ptr<QSplashScreen> ShowSplash(const QImage& face);

// A fixed-size window whose whole face is one picture.
class PictureDialog : public QDialog {
 public:
  PictureDialog(const QString& caption, const QImage& face, QSize client, Qt::WindowFlags flags, QWidget* parent);
};

// Form_Explain: the help picture on black, 640 x 376.
class Form_Explain : public PictureDialog {
 public:
  Form_Explain(const QImage& help, QWidget* parent);
};

// Form_Author: the splash picture.
class Form_Author : public PictureDialog {
 public:
  Form_Author(const QImage& face, QWidget* parent);
};

}  // namespace parvek
