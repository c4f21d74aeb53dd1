/*
 * Checks that LazyPicture decodes only on its first read, through either the QImage reference or
 * get, and that assigning a ready QImage means its decoder never runs.
 */
#include "ui/render/lazy_picture.h"

#include <gtest/gtest.h>

namespace parvek {
namespace {

TEST(LazyPictureTest, DecodesOnceOnFirstUseAndNotForAPictureAtHand) {
  int decoded = 0;
  LazyPicture lazy([&decoded] {
    ++decoded;
    return QImage(4, 3, QImage::Format_RGB32);
  });
  EXPECT_EQ(decoded, 0);
  const QImage& drawn = lazy;
  EXPECT_EQ(drawn.size(), QSize(4, 3));
  EXPECT_EQ(lazy.get().size(), QSize(4, 3));
  EXPECT_EQ(decoded, 1);

  lazy = QImage(2, 2, QImage::Format_RGB32);
  EXPECT_EQ(lazy.get().size(), QSize(2, 2));
  EXPECT_EQ(decoded, 1);
}

}  // namespace
}  // namespace parvek
