// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the Qt tests offscreen, with the Ming font the main window maps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <cstdlib>

int main(int argc, char** argv) {
  // gtest_discover_tests runs the binary without the test's environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QFont::insertSubstitutions("新細明體", {"AR PL UMing TW", "Noto Serif CJK TC"});
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
