// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline perf/startup measures the game against: the smallest Qt
// Widgets program with a 768 x 622 window and a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("EmptyWindow");
  window.menuBar()->addMenu("遊戲");
  window.setFixedSize(768, 622);
  window.show();
  return app.exec();
}
