// SPDX-License-Identifier: GPL-3.0-or-later
// The co-op endpoints run their own event loops in threads of their own; the
// application object only has to exist.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
