// SPDX-License-Identifier: GPL-3.0-or-later
// The window and render tests run under Qt's offscreen platform unless told
// otherwise, with the program's font substitutes in place.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/chinese_text.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // As in the program: windows closing never quit the tests' event loops.
  QApplication::setQuitOnLastWindowClosed(false);
  parvek::InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
