// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/lazy.h"

#include <gtest/gtest.h>

#include <QImage>
#include <atomic>
#include <thread>

namespace parvek {
namespace {

TEST(LazyTest, WhenNeededMakesOnceOnFirstUseOnTheUsingThread) {
  int made = 0;
  std::thread::id madeOn;
  // WhenNeeded runs nothing when built. The reference conversion and the later get both read the
  // image, yet the count stays at 1, so the first result is kept.
  Lazy<QImage> lazy = Lazy<QImage>::WhenNeeded([&] {
    ++made;
    madeOn = std::this_thread::get_id();
    return QImage(4, 3, QImage::Format_RGB32);
  });
  EXPECT_EQ(made, 0);
  const QImage& drawn = lazy;
  EXPECT_EQ(drawn.size(), QSize(4, 3));
  EXPECT_EQ(lazy.get().size(), QSize(4, 3));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(madeOn, std::this_thread::get_id());
}

TEST(LazyTest, SoonMakesOnAThreadOfItsOwnWithoutBeingUsed) {
  std::atomic<bool> made = false;
  std::thread::id madeOn;
  const Lazy<QImage> lazy = Lazy<QImage>::Soon([&] {
    madeOn = std::this_thread::get_id();
    made = true;
    return QImage(2, 5, QImage::Format_RGB32);
  });
  while (!made) std::this_thread::yield();
  EXPECT_EQ(lazy.get().size(), QSize(2, 5));
  EXPECT_NE(madeOn, std::this_thread::get_id());
}

TEST(LazyTest, AForgottenValueIsMadeAgainOnItsNextUse) {
  int made = 0;
  Lazy<QImage> lazy = Lazy<QImage>::Soon([&made] {
    ++made;
    return QImage(3, 3, QImage::Format_RGB32);
  });
  EXPECT_EQ(lazy.get().size(), QSize(3, 3));
  // Forget drops the made image but keeps the maker, so the next get calls the maker again and the
  // count goes from 1 to 2.
  lazy.Forget();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(lazy.get().size(), QSize(3, 3));
  EXPECT_EQ(made, 2);
}

TEST(LazyTest, AValueAtHandReplacesOneNotYetMadeAndIsNeverForgotten) {
  int made = 0;
  Lazy<QImage> lazy = Lazy<QImage>::WhenNeeded([&made] {
    ++made;
    return QImage();
  });
  // Assigning a ready image replaces the pending maker, which then never runs, and a later Forget
  // leaves that assigned image in place.
  lazy = QImage(2, 2, QImage::Format_RGB32);
  lazy.Forget();
  EXPECT_EQ(lazy.get().size(), QSize(2, 2));
  EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace parvek
