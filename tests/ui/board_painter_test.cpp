// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/board_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "core/board/rules.h"
#include "core/game.h"
#include "harness/test_world.h"
#include "ui/render/pictures.h"
#include "ui/render/tile_sprites.h"
#include "ui/test_pictures.h"

namespace parvek {
namespace {

constexpr QRgb kBackground = 0xff332211;

// A sorted easy board (origin 101, 0): tile (c, r) stands at
// (101 + 40c, 50r) and shows face ((r - 1) x 12 + c - 1) / 4.
class BoardPainterTest : public ::testing::Test {
 protected:
  BoardPainterTest() : g(world), sprites(TestTileSheet()), background(768, 600, QImage::Format_RGB32) {
    SetupLevel(g);
    g.player1.tileFrameStyle = 1;
    g.player2FrameStyle = 2;
    g.hintFrameStyle = 3;
    background.fill(kBackground);
  }
  QImage Board() {
    QImage buffer;
    PaintBoard(buffer, background, g, sprites);
    return buffer;
  }
  QImage Path() {
    QImage buffer;
    PaintPath(buffer, background, g, sprites);
    return buffer;
  }
  int X(int c) const { return static_cast<int>(g.board.originX) + 40 * c; }
  int Y(int r) const { return static_cast<int>(g.board.originY) + 50 * r; }
  // The frame shows in the top row of a slot, above the face.
  QRgb FrameAt(const QImage& image, int c, int r) const { return image.pixel(X(c) + 20, Y(r)); }
  QRgb FaceAt(const QImage& image, int c, int r) const { return image.pixel(X(c) + 20, Y(r) + 25); }

  TestWorld world;
  Game g;
  TileSprites sprites;
  QImage background;
};

TEST_F(BoardPainterTest, TilesStandAtTheirPlacesWithFacesWhileALevelRuns) {
  const QImage board = Board();
  EXPECT_EQ(X(1), 141);
  EXPECT_EQ(Y(1), 50);
  EXPECT_EQ(FaceAt(board, 1, 1), FaceColour(0));
  EXPECT_EQ(FaceAt(board, 12, 7), FaceColour(20));
  EXPECT_EQ(FrameAt(board, 1, 1), FrameColour(1, false));
  // The ring and the surface around the board show the background.
  EXPECT_EQ(board.pixel(X(0) + 20, Y(1) + 25), kBackground);
  EXPECT_EQ(board.pixel(X(1) + 20, Y(0) + 25), kBackground);
  EXPECT_EQ(board.pixel(5, 5), kBackground);

  g.session.levelRunning = false;
  EXPECT_EQ(FaceAt(Board(), 1, 1), FrameColour(1, false));
}

TEST_F(BoardPainterTest, TheFirstRuleThatAppliesChoosesTheFrame) {
  const struct {
    const char* why;
    std::optional<Cell> first, first2;
    std::optional<CellPair> hint;
    QRgb frame;
  } cases[] = {
      {"player 1's choice", Cell{3, 2}, {}, {}, FrameColour(1, true)},
      {"player 2's choice", {}, Cell{3, 2}, {}, FrameColour(2, true)},
      {"the hint's first cell", {}, {}, CellPair{3, 2, 9, 9}, FrameColour(3, true)},
      {"the hint's second cell", {}, {}, CellPair{9, 9, 3, 2}, FrameColour(3, true)},
      {"both players' choice", Cell{3, 2}, Cell{3, 2}, {}, FrameColour(1, true)},
      {"a hint player 1 chose", Cell{3, 2}, {}, CellPair{3, 2, 9, 9}, FrameColour(1, true)},
      {"a hint player 2 chose", {}, Cell{3, 2}, CellPair{9, 9, 3, 2}, FrameColour(2, true)},
      {"nothing", {}, {}, {}, FrameColour(1, false)},
      {"another cell's choices", Cell{2, 3}, Cell{4, 2}, CellPair{2, 3, 4, 2}, FrameColour(1, false)},
  };
  for (const auto& c : cases) {
    g.firstPick = c.first;
    g.firstPick2 = c.first2;
    g.hintPair = c.hint;
    g.secondPick = Cell{3, 2};  // second choices are never shown
    EXPECT_EQ(FrameAt(Board(), 3, 2), c.frame) << c.why;
  }
}

TEST_F(BoardPainterTest, EachFramesEdgeIsCoveredByItsNeighboursOrShowsBesideAGap) {
  g.firstPick = Cell{2, 1};
  g.board.grid[5][1].present = false;
  const QImage board = Board();
  // (1,1)'s right edge lies under (2,1)'s highlighted frame; (4,1)'s shows
  // beside the empty (5,1); the bottom row's edge shows below the board.
  EXPECT_EQ(board.pixel(X(2) + 2, Y(1)), FrameColour(1, true));
  EXPECT_EQ(board.pixel(X(4) + 43, Y(1) + 10), FrameColour(1, false));
  EXPECT_EQ(board.pixel(X(5) + 20, Y(1) + 25), kBackground);
  EXPECT_EQ(board.pixel(X(3) + 20, Y(7) + 53), FrameColour(1, false));
  EXPECT_EQ(board.pixel(X(3) + 20, Y(7) + 56), kBackground);
}

TEST_F(BoardPainterTest, AHardBoardEndsAboveTheStripsBottomOfTheVisibleSurface) {
  g.session.difficulty = Difficulty::Hard;
  SetupLevel(g);
  g.player1.tileFrameStyle = 1;
  const QImage board = Board();
  EXPECT_EQ(X(1), 61);
  EXPECT_EQ(FrameAt(board, 1, 9), FrameColour(1, false));
  EXPECT_EQ(Y(9), 450);
  EXPECT_EQ(board.pixel(X(16) + 45, 505), FrameColour(1, false));
  EXPECT_EQ(board.pixel(X(16) + 45, 506), kBackground);
}

TEST_F(BoardPainterTest, EveryFrameDrawsTheLevelPictureAfreshUnderTheTiles) {
  // As the window draws: every frame into its one board surface, over the
  // level picture, which stands at (98, 52) on black.
  constexpr QRgb kPicture = 0xff123456;
  QImage picture(573, 417, QImage::Format_RGB32);
  picture.fill(kPicture);
  QImage buffer = Surface(QSize(768, 600), 1);
  PaintBoard(buffer, picture, g, sprites);
  EXPECT_EQ(FrameAt(buffer, 3, 2), FrameColour(1, false));
  g.board.grid[3][2].present = false;
  g.board.grid[4][2].present = false;
  PaintPath(buffer, picture, g, sprites);
  PaintBoard(buffer, picture, g, sprites);
  EXPECT_EQ(buffer.size(), QSize(768, 600));
  // Below the 6-pixel edge of the tile above.
  for (int c : {3, 4}) {
    EXPECT_EQ(buffer.pixel(X(c) + 20, Y(2) + 10), kPicture) << c;
    EXPECT_EQ(FaceAt(buffer, c, 2), kPicture) << c;
  }
  EXPECT_EQ(buffer.pixel(98, 52), kPicture);
  EXPECT_EQ(buffer.pixel(97, 52), 0xff000000u);
  EXPECT_EQ(buffer.pixel(670, 469), 0xff000000u);
}

// The colours met going across the path at a point of it, outward first.
std::vector<QRgb> Across(const QImage& image, QPoint at, QPoint step) {
  std::vector<QRgb> seen;
  for (int i = -5; i <= 5; ++i) {
    const QRgb c = image.pixel(at + i * step);
    if (seen.empty() || seen.back() != c) seen.push_back(c);
  }
  return seen;
}

const std::vector<QRgb> kGlow = {kBackground, qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(255, 255, 0),
                                 qRgb(255, 0, 0), qRgb(255, 255, 255), kBackground};

TEST_F(BoardPainterTest, ThePathRunsThroughTheCentresOfItsCellsInThreeColours) {
  g.board.grid[1][1].present = false;
  g.board.grid[2][1].present = false;
  g.board.grid[1][2].present = false;
  // From (1,2) up through the emptied row 1 and the top ring, and down to (3,1).
  g.connectionPath.segmentCount = 3;
  g.connectionPath.points = {CellPos{1, 2}, CellPos{1, 0}, CellPos{3, 0}, CellPos{3, 1}};
  const QImage path = Path();
  // The top ring row runs 25 pixels below the surface's top edge.
  EXPECT_EQ(Across(path, {X(2) + 20, 25}, {0, 1}), kGlow);
  EXPECT_EQ(Across(path, {X(1) + 20, Y(1) + 25}, {1, 0}), kGlow);
  EXPECT_EQ(path.pixel(X(1) + 20, Y(2) + 25), qRgb(255, 255, 0));
  EXPECT_EQ(path.pixel(X(3) + 20, Y(1) + 25), qRgb(255, 255, 0));
  // The line ends at the centre of (3,1): its face shows below.
  EXPECT_EQ(path.pixel(X(3) + 20, Y(1) + 40), FaceColour(0));
}

TEST_F(BoardPainterTest, PathsRunOnTheRingAtItsOwnPlaces) {
  // Column 0 of an easy board is at x = 121.
  g.connectionPath.segmentCount = 1;
  g.connectionPath.points[0] = {0, 1};
  g.connectionPath.points[1] = {0, 8};
  const QImage path = Path();
  EXPECT_EQ(path.pixel(121, Y(4) + 25), qRgb(255, 255, 0));
  EXPECT_EQ(Across(path, {121, Y(4) + 25}, {1, 0}), kGlow);
}

TEST_F(BoardPainterTest, OnlyOneToThreeSegmentsAreDrawn) {
  for (int16_t count : {0, 4, -1}) {
    g.connectionPath.segmentCount = count;
    g.connectionPath.points = {CellPos{0, 1}, CellPos{0, 8}, CellPos{13, 8}, CellPos{13, 1}};
    EXPECT_EQ(Path().pixel(121, Y(4) + 25), kBackground) << count;
  }
}

TEST_F(BoardPainterTest, ThePathShowsFacesAndPlayerOnesTwoChoicesOnly) {
  g.session.levelRunning = false;
  g.firstPick = Cell{1, 1};
  g.secondPick = Cell{2, 1};
  g.firstPick2 = Cell{3, 1};
  g.hintPair = CellPair{4, 1, 5, 1};
  const QImage path = Path();
  EXPECT_EQ(FaceAt(path, 1, 1), FaceColour(0));
  EXPECT_EQ(FrameAt(path, 1, 1), FrameColour(1, true));
  EXPECT_EQ(FrameAt(path, 2, 1), FrameColour(1, true));
  EXPECT_EQ(FrameAt(path, 3, 1), FrameColour(1, false));
  EXPECT_EQ(FrameAt(path, 4, 1), FrameColour(1, false));
}

}  // namespace
}  // namespace parvek
