// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a screen of twice the usual pixel density: drawn from the
// pictures made at 2x into surfaces of device pixel ratio 2, it has twice the
// pixels across in the same 768 x 600 logical space, and its tile edges are
// as sharp as the 1x board's, where an enlarged 1x board would be soft.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/board/rules.h"
#include "core/game.h"
#include "harness/test_world.h"
#include "ui/render/board_painter.h"
#include "ui/render/pictures.h"
#include "ui/render/screens.h"
#include "ui/render/tile_sprites.h"

namespace parvek {
namespace {

constexpr QSize kBoard{768, 600};

class HighDensityTest : public ::testing::Test {
 protected:
  HighDensityTest() : g(world) { SetupLevel(g); }

  QImage Board(int scale) const {
    const Pictures pictures = LoadPictures(scale);
    QImage buffer;
    PaintBoard(buffer, Surface(kBoard, scale), g, pictures.tiles.get());
    return buffer;
  }

  // How sharp the left edges of the first column's tiles are, which stand
  // next to the empty ring: the number of high-contrast neighbouring pixel
  // pairs (grey levels 48 or more apart) per pixel row across the edge, two
  // logical pixels either side. A drawn edge steps within about one pixel at
  // any density, so each of its steps makes such a pair; an enlarged edge
  // spreads each step over several pixels and loses them.
  double EdgeSharpness(const QImage& board) const {
    const int s = qRound(board.devicePixelRatio());
    int pairs = 0;
    int rows = 0;
    for (int r = 1; r <= g.board.rows; ++r) {
      const int x = static_cast<int>(g.board.originX) + 40;
      const int top = static_cast<int>(g.board.originY) + 50 * r;
      for (int y = (top + 8) * s; y < (top + 42) * s; ++y, ++rows) {
        for (int px = (x - 2) * s; px < (x + 2) * s + s - 1; ++px)
          pairs += std::abs(qGray(board.pixel(px + 1, y)) - qGray(board.pixel(px, y))) >= 48;
      }
    }
    return rows ? static_cast<double>(pairs) / rows : 0;
  }

  TestWorld world;
  Game g;
};

TEST_F(HighDensityTest, BoardHasTwiceThePixelsInTheSameLogicalSpace) {
  const QImage board = Board(2);
  EXPECT_EQ(board.size(), QSize(1536, 1200));
  EXPECT_EQ(board.devicePixelRatio(), 2.0);
  EXPECT_EQ(board.deviceIndependentSize().toSize(), kBoard);
  // The first tile stands at logical (141, 50), as at 1x: its top-left pixel
  // is the ring's black, the next ones inside the tile are not.
  EXPECT_EQ(board.pixel(2 * 141 - 1, 2 * 75) & 0xFFFFFF, 0u);
  EXPECT_NE(board.pixel(2 * 141 + 2, 2 * 75) & 0xFFFFFF, 0u);
}

TEST_F(HighDensityTest, TileEdgesAreAsSharpAsThe1xArt) {
  const double at1x = EdgeSharpness(Board(1));
  const double at2x = EdgeSharpness(Board(2));
  QImage enlarged = Board(1).scaled(1536, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  enlarged.setDevicePixelRatio(2);
  const double blurred = EdgeSharpness(enlarged);
  RecordProperty("sharpness_1x", std::to_string(at1x));
  RecordProperty("sharpness_2x", std::to_string(at2x));
  RecordProperty("sharpness_enlarged_1x", std::to_string(blurred));
  EXPECT_GE(at2x, 0.9 * at1x);
  // The measure tells a drawn 2x board from an enlarged 1x one.
  EXPECT_LT(blurred, 0.75 * at1x);
}

TEST_F(HighDensityTest, LevelPictureIsEnlargedSmoothlyAtItsPlace) {
  // Black and white columns: enlarged without smoothing they stay black and
  // white; smoothed, greys appear between them.
  QImage stripes(573, 417, QImage::Format_RGB32);
  for (int x = 0; x < stripes.width(); ++x)
    for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, x % 2 ? 0xffffffff : 0xff000000);
  QImage background = Surface(kBoard, 2);
  PaintLevelBackground(background, stripes);
  ASSERT_EQ(background.size(), QSize(1536, 1200));
  bool grey = false;
  for (int x = 2 * 100; x < 2 * 110; ++x) {
    const int level = qGray(background.pixel(x, 2 * 200));
    grey = grey || (level > 40 && level < 215);
  }
  EXPECT_TRUE(grey);
  // Placed at logical (98, 52), as at 1x.
  QImage white(573, 417, QImage::Format_RGB32);
  white.fill(Qt::white);
  QImage placed = Surface(kBoard, 2);
  PaintLevelBackground(placed, white);
  EXPECT_EQ(placed.pixel(2 * 98, 2 * 52), 0xffffffffu);
  EXPECT_EQ(placed.pixel(2 * 98 - 1, 2 * 52), 0xff000000u);
  EXPECT_EQ(placed.pixel(2 * (98 + 573) - 1, 2 * (52 + 417) - 1), 0xffffffffu);
  EXPECT_EQ(placed.pixel(2 * (98 + 573), 2 * (52 + 417)), 0xff000000u);
}

}  // namespace
}  // namespace parvek
