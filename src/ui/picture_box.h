// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture surface: a widget that shows a retained image, so it repaints
// itself without the game drawing again, and hands its pointer and key
// events to whoever wires it.
#include <QImage>
#include <QWidget>
#include <functional>

namespace parvek {

class PictureBox : public QWidget {
 public:
  // `size` in logical pixels; the image has device pixel ratio `scale`.
  PictureBox(QSize size, QWidget* parent, int scale = 1);

  QImage& image() { return image_; }
  // Shows the image's current content.
  void Refresh() { update(); }
  // Shows it on the screen before returning: painted now and flushed to the
  // window system, for a picture that must be seen for a given time.
  void RefreshNow();
  // Black, as a surface without a picture.
  void Clear();

  std::function<void(QMouseEvent*)> onPress;
  std::function<void(QMouseEvent*)> onMove;
  // Returns false to pass the key on to the window.
  std::function<bool(QKeyEvent*)> onKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A quick second press on the same spot is a press like any other.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage image_;
};

}  // namespace parvek
