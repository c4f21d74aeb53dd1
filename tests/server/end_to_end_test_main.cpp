// SPDX-License-Identifier: GPL-3.0-or-later
// The game's online code needs the widgets application; offscreen, as every
// Qt test here runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  // gtest_discover_tests runs the binary without the test's environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
