// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/screens.h"

#include <gtest/gtest.h>

#include <QImage>

#include "ui/test_pictures.h"

namespace parvek {
namespace {

// A 768 by 600 white surface, so any pixel a painter leaves untouched reads white rather than the
// black the tests expect around each picture.
QImage Surface() {
  QImage show(768, 600, QImage::Format_RGB32);
  show.fill(Qt::white);
  return show;
}

QImage Flat(int w, int h, QRgb colour) {
  QImage picture(w, h, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

TEST(Screens, TheTitlePictureAndBannerStandAtTheirPlacesOnBlack) {
  QImage show = Surface();
  // The 640 by 480 title placed at 64,25 ends at 703,504. The banner from the interface sheet lies
  // below it, ending at column 528 and row 524, with black all around.
  PaintTitleScreen(show, Flat(640, 480, kTitleColour), TestInterfaceSheet());
  EXPECT_EQ(show.pixel(64, 25), kTitleColour);
  EXPECT_EQ(show.pixel(703, 504), kTitleColour);
  EXPECT_EQ(show.pixel(63, 25), 0xff000000u);
  EXPECT_EQ(show.pixel(64, 24), 0xff000000u);
  EXPECT_EQ(show.pixel(704, 25), 0xff000000u);
  EXPECT_EQ(show.pixel(239, 505), kTitleBannerColour);
  EXPECT_EQ(show.pixel(528, 524), kTitleBannerColour);
  EXPECT_EQ(show.pixel(529, 524), 0xff000000u);
  EXPECT_EQ(show.pixel(239, 525), 0xff000000u);
}

TEST(Screens, ThePausePictureStandsAt209By50) {
  QImage show = Surface();
  // A 350 by 350 picture placed at 209,50 covers up to 558,399, and the pixels just outside it are
  // black.
  PaintPauseScreen(show, Flat(350, 350, kPauseColour));
  EXPECT_EQ(show.pixel(209, 50), kPauseColour);
  EXPECT_EQ(show.pixel(558, 399), kPauseColour);
  EXPECT_EQ(show.pixel(208, 50), 0xff000000u);
  EXPECT_EQ(show.pixel(209, 49), 0xff000000u);
  EXPECT_EQ(show.pixel(559, 400), 0xff000000u);
}

TEST(Screens, TheLevelPictureFillsItsAreaOfTheBackground) {
  QImage background = Surface();
  // A 573 by 417 picture, the level picture's size, placed at 98,52 ends at 670,468, and the
  // pixels on each side of it are black.
  PaintLevelBackground(background, Flat(573, 417, 0xff123456));
  EXPECT_EQ(background.pixel(98, 52), 0xff123456u);
  EXPECT_EQ(background.pixel(670, 468), 0xff123456u);
  EXPECT_EQ(background.pixel(97, 52), 0xff000000u);
  EXPECT_EQ(background.pixel(98, 51), 0xff000000u);
  EXPECT_EQ(background.pixel(671, 468), 0xff000000u);
  EXPECT_EQ(background.pixel(670, 469), 0xff000000u);
}

}  // namespace
}  // namespace parvek
