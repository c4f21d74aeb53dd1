// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/status_bar_painter.h"

#include <gtest/gtest.h>

#include <QImage>

#include "core/game.h"
#include "harness/test_world.h"
#include "ui/test_pictures.h"

namespace parvek {
namespace {

// Each test starts from the session the constructor sets, changes only the fields it checks, and
// paints the 768 × 70 strip afresh with Strip(); the interface sheet comes from
// TestInterfaceSheet, so every sprite lands in a colour of its own.
class StatusBarTest : public ::testing::Test {
 protected:
  StatusBarTest() : g(world), sheet(TestInterfaceSheet()), strip(768, 70, QImage::Format_RGB32) {
    g.session.difficulty = Difficulty::Easy;
    g.session.level = 0;
    g.session.livesLeft = 2;
    g.session.hintsLeft = 4;
    // With 200 s allowed, the full bar is 300 pixels, 1.5 pixels a second: at 100 000 ms elapsed,
    // 100 s are left, 150 pixels, so the bar ends at column 259 + 150 − 1 = 408.
    g.session.timeLimit = 200;
    g.session.elapsedMs = 0;
  }
  QImage Strip() {
    // Because the strip is white before each paint, every black pixel a test expects proves that
    // the painter cleared it.
    strip.fill(Qt::white);  // DrawBar clears whatever was there
    PaintStatusBar(strip, g, sheet);
    // Returned by value: QImage shares its data implicitly, and the next fill detaches the strip,
    // so an image returned earlier keeps what was painted into it.
    return strip;
  }
  // The time bar's right end: the first column left of x that shows it.
  int BarEnd(const QImage& s) const {
    // Row 40 lies inside the bar's rows 35 to 49. When no column on that row shows the bar colour,
    // the loop runs out at −1, the value the time-bar cases use for "no bar".
    int x = 767;
    while (x >= 0 && s.pixel(x, 40) != kTimeBarColour) --x;
    return x;
  }

  // Declared before g because members are built in declaration order and g is constructed from
  // world.
  TestWorld world;
  Game g;
  QImage sheet;
  QImage strip;
};

TEST_F(StatusBarTest, EverySpriteStandsAtItsPlace) {
  g.session.level = 3;
  const QImage s = Strip();
  // Column 259 is where both the level banner and the time bar begin.
  EXPECT_EQ(BarLeft(768), 259);
  EXPECT_EQ(s.pixel(0, 0), kDifficultyLabelColour);
  EXPECT_EQ(s.pixel(59, 29), kDifficultyLabelColour);
  EXPECT_EQ(s.pixel(70, 3), DifficultyNameColour(0));
  EXPECT_EQ(s.pixel(140, 0), kLevelLabelColour);
  EXPECT_EQ(s.pixel(200, 0), DigitColour(3));
  // Digits stand 15 pixels apart, so 215 is the second digit's cell, empty for level 3.
  EXPECT_EQ(s.pixel(215, 0), 0xff000000u);  // one digit only
  EXPECT_EQ(s.pixel(259, 0), BannerColour(3));
  EXPECT_EQ(s.pixel(358, 26), BannerColour(3));
  EXPECT_EQ(s.pixel(15, 30), kLifeIconColour);
  EXPECT_EQ(s.pixel(40, 30), DigitColour(2));
  EXPECT_EQ(s.pixel(140, 30), kHintLabelColour);
  EXPECT_EQ(s.pixel(200, 30), DigitColour(4));
  // In a one-player game the score stands on row 15; two-player games put one score on row 0 and
  // the other on row 30.
  EXPECT_EQ(s.pixel(683, 15), DigitColour(0));  // a single player's score
  EXPECT_EQ(s.pixel(683, 0), 0xff000000u);
}

TEST_F(StatusBarTest, DifficultyNamesHaveTheirOwnPlaces) {
  const struct {
    int16_t index;
    int x;
  } cases[] = {{0, 70}, {1, 62}, {2, 70}};
  for (const auto& c : cases) {
    g.session.difficulty = static_cast<Difficulty>(c.index);
    const QImage s = Strip();
    EXPECT_EQ(s.pixel(c.x + 5, 3), DifficultyNameColour(c.index)) << c.index;
    EXPECT_EQ(s.pixel(c.x - 1, 3), 0xff000000u) << c.index;
  }
  // An index past the three names draws no name at all.
  g.session.difficulty = static_cast<Difficulty>(3);
  EXPECT_EQ(Strip().pixel(75, 10), 0xff000000u);
}

// Level 10 gives digits 1 and 0 at 200 and 215, and 12 lives give 1 and 2 at 40 and 55. With no
// hints left, neither the hint label nor its digit is drawn, and with no lives the life icon goes
// as well.
TEST_F(StatusBarTest, CountsTakeOneDigitPlaceEachAndVanishAtZero) {
  g.session.level = 10;
  g.session.livesLeft = 12;
  g.session.hintsLeft = 0;
  const QImage s = Strip();
  EXPECT_EQ(s.pixel(200, 0), DigitColour(1));
  EXPECT_EQ(s.pixel(215, 0), DigitColour(0));
  EXPECT_EQ(s.pixel(259, 0), BannerColour(10));
  EXPECT_EQ(s.pixel(40, 30), DigitColour(1));
  EXPECT_EQ(s.pixel(55, 30), DigitColour(2));
  EXPECT_EQ(s.pixel(140, 30), 0xff000000u);
  EXPECT_EQ(s.pixel(200, 30), 0xff000000u);

  g.session.livesLeft = 0;
  const QImage none = Strip();
  EXPECT_EQ(none.pixel(15, 30), 0xff000000u);
  EXPECT_EQ(none.pixel(40, 30), 0xff000000u);
}

TEST_F(StatusBarTest, TheTimeBarShrinksInsideAYellowFrameAndIsNotClamped) {
  const QImage full = Strip();
  const QRgb yellow = qRgb(255, 255, 0);
  for (QPoint corner : {QPoint(257, 33), QPoint(560, 33), QPoint(257, 51), QPoint(560, 51)})
    EXPECT_EQ(full.pixel(corner), yellow) << corner.x() << "," << corner.y();
  // The frame's left edge is at 257 and the bar starts at 259, leaving column 258 black on the
  // frame's inside.
  EXPECT_EQ(full.pixel(258, 34), 0xff000000u);  // the one-pixel gap
  EXPECT_EQ(full.pixel(259, 35), kTimeBarColour);
  EXPECT_EQ(full.pixel(259, 49), kTimeBarColour);
  EXPECT_EQ(full.pixel(259, 50), 0xff000000u);

  const struct {
    float elapsedMs;
    int end;  // last column of the bar; -1 when none is drawn
  } cases[] = {
      {0, 558}, {100000, 408}, {200000, -1}, {250000, -1}, {-2000, 561}, {99833, 408},
      {199900, -1},  // 0.15 pixels left round to none
  };
  // −2000 ms leaves 202 s, 303 pixels, ending at 561. At 99 833 ms, 100.167 s are left, 150.25
  // pixels, which rounds down to 150 and so ends at 408 as half time does. Times past the limit
  // draw nothing, because the bar is not clamped.
  for (const auto& c : cases) {
    g.session.elapsedMs = c.elapsedMs;
    const QImage s = Strip();
    if (c.end < 0) {
      EXPECT_EQ(s.pixel(259, 40), 0xff000000u) << c.elapsedMs;
      // With no bar drawn, the frame's right edge still stands at 560.
      EXPECT_EQ(s.pixel(560, 40), yellow) << c.elapsedMs;
    } else if (c.end > 558) {
      // Past 300 pixels the copy takes what the sheet holds beyond the bar.
      EXPECT_EQ(s.pixel(c.end, 40), kSheetGrey) << c.elapsedMs;
      EXPECT_EQ(s.pixel(c.end + 1, 40), 0xff000000u) << c.elapsedMs;
    } else {
      EXPECT_EQ(BarEnd(s), c.end) << c.elapsedMs;
    }
  }
}

// Every score up to 9,999,999 stands whole on the strip, its whole digit
// cells (whatever the artwork draws in them) inside the right edge; up to
// five digits start at the usual place.
TEST_F(StatusBarTest, EveryScoreUpToSevenDigitsIsWhole) {
  // Up to five digits start at 683, and each further digit moves the start 15 pixels left, so
  // every length ends at 758: 683 + 5 × 15, 668 + 6 × 15, 653 + 7 × 15.
  const struct {
    float score;
    int firstX;
  } cases[] = {{7, 683}, {99999, 683}, {88888, 683}, {100000, 668}, {888888, 668}, {8888888, 653}, {9999999, 653}};
  for (const auto& c : cases) {
    g.score() = c.score;
    // The digits to expect come from the score cut to an int, since the score is a float.
    const std::string text = std::to_string(static_cast<int>(c.score));
    const QImage s = Strip();
    for (size_t i = 0; i < text.size(); ++i) {
      const int left = c.firstX + 15 * static_cast<int>(i);
      // Both the first and the last column of each 15-pixel cell are checked, so a cell that was
      // cut or shifted fails.
      for (int x : {left, left + 14})
        EXPECT_EQ(s.pixel(x, 15), DigitColour(text[i] - '0')) << text << " digit " << i << " at " << x;
    }
    const int end = c.firstX + 15 * static_cast<int>(text.size());
    EXPECT_LE(end, 758) << text;
    EXPECT_EQ(s.pixel(end, 15), 0xff000000u) << text;
  }
}

// The seven-digit first score starts at 653, and its last digit sits at 653 + 6 × 15 = 743. The
// two-digit second score on row 30 starts at 653 too, not at 683.
TEST_F(StatusBarTest, TwoLongScoresShareTheirLeftEdge) {
  g.session.gameType = GameType::TwoPlayersLocal;
  g.score() = 1234567;
  g.score2() = 50;
  const QImage s = Strip();
  EXPECT_EQ(s.pixel(653, 0), DigitColour(1));
  EXPECT_EQ(s.pixel(743, 0), DigitColour(7));
  EXPECT_EQ(s.pixel(653, 30), DigitColour(5));
}

// Both two-player kinds draw two scores. 1230 starts at 683, and its last digit is at 683 + 3 × 15
// = 728. −20 shows as the digits 0 and 2 at 683 and 698.
TEST_F(StatusBarTest, TwoPlayerGamesShowBothScores) {
  g.score() = 1230;
  g.score2() = -20;
  for (GameType type : {GameType::TwoPlayersLocal, GameType::NetworkCoop}) {
    g.session.gameType = type;
    const QImage s = Strip();
    EXPECT_EQ(s.pixel(683, 0), DigitColour(1)) << static_cast<int>(type);
    EXPECT_EQ(s.pixel(728, 0), DigitColour(0)) << static_cast<int>(type);
    // A minus sign is drawn as the digit 0.
    EXPECT_EQ(s.pixel(683, 30), DigitColour(0)) << static_cast<int>(type);
    EXPECT_EQ(s.pixel(698, 30), DigitColour(2)) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace parvek
