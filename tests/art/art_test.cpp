// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures and level packs: sizes, the mask rules of the AND/OR
// drawing, and packs that the core's reader accepts with pictures Qt decodes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "assets/art/art_resources.h"
#include "core/pictures/level_pack.h"
#include "core/pictures/sprite_layout.h"
#include "core/support/cp950.h"
#include "core/support/file_bytes.h"

namespace parvek {
namespace {

using namespace sprites;
using art::Picture;

// Every test that loops over kScales checks each picture at scale 1 and at kHighDensity. At
// kHighDensity each dimension is multiplied by that value.
constexpr int kScales[] = {1, kHighDensity};

QString PathOf(Picture picture, int scale = 1, Language language = Language::Traditional) {
  return QString::fromStdString(art::ResourcePath(picture, scale, language));
}

// The conversion gives pixel() the same 32-bit format whatever the file holds, so the colour tests
// below read every sheet alike.
QImage Load(Picture picture, int scale = 1, Language language = Language::Traditional) {
  return QImage(PathOf(picture, scale, language)).convertToFormat(QImage::Format_RGB32);
}

// x and y are offsets from the rect's top-left corner. The caller must already have scaled the
// rect.
QRgb At(const QImage& image, const Rect& rect, int x, int y) { return image.pixel(rect.x + x, rect.y + y); }

// The alpha byte is masked off, so only the colour bits decide. For example, 0xFF000000 and
// 0x00000000 both count as black.
bool IsBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }
bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }

// Counts the mask's black pixels; fails on a pixel that is neither black nor
// white, and on a sprite pixel that is not black where the mask is white.
int CheckMaskedSprite(const QImage& sheet, const Rect& sprite, const Rect& mask, const std::string& what) {
  int opaque = 0;
  for (int y = 0; y < mask.h; ++y) {
    for (int x = 0; x < mask.w; ++x) {
      // In AND/OR drawing the mask is ANDed onto the screen and the sprite ORed on top. Where the
      // mask is white, the screen survives only if the sprite is black there.
      const QRgb m = At(sheet, mask, x, y);
      if (IsBlack(m)) {
        ++opaque;
      } else if (!IsWhite(m)) {
        ADD_FAILURE() << what << ": mask pixel (" << x << ", " << y << ") is neither black nor white";
        // Stops at the first bad pixel, so a broken sprite gives one failure rather than
        // thousands. The count returned is then only partial.
        return opaque;
      } else if (!IsBlack(At(sheet, sprite, x, y))) {
        ADD_FAILURE() << what << ": sprite pixel (" << x << ", " << y << ") shows where the mask is white";
        return opaque;
      }
    }
  }
  return opaque;
}

// QImage::copy takes x, y, width and height, so Rect's w and h are a size, not a far corner.
QImage Cut(const QImage& sheet, const Rect& rect) { return sheet.copy(rect.x, rect.y, rect.w, rect.h); }

Size SizeOf(Picture picture) {
  switch (picture) {
    case Picture::kTiles: return kTileSheet;
    case Picture::kInterface: return kInterfaceSheet;
    case Picture::kTitle: return kTitlePicture;
    case Picture::kPause: return kPausePicture;
    case Picture::kSplash: return kSplashPicture;
    case Picture::kHelp: return kHelpPicture;
    case Picture::kIcon: return kIconPicture;
  }
  // Reached only by a value outside the listed pictures. It gives an empty size, which fails every
  // size check.
  return {};
}

// Pictures listed in kWordedPictures have a file per language. All other pictures are checked in
// the Traditional version only.
bool HasWords(Picture picture) {
  return std::find(art::kWordedPictures.begin(), art::kWordedPictures.end(), picture) != art::kWordedPictures.end();
}

// Every picture, and every language's picture with words, at its size.
TEST(ArtTest, EveryPictureHasItsSize) {
  for (const int scale : kScales) {
    for (const Picture picture : art::kAllPictures) {
      for (const Language language : kLanguages) {
        // Skips the other languages for a picture without words, since no separate file for them
        // is checked.
        if (language != Language::Traditional && !HasWords(picture)) continue;
        const QImage image(PathOf(picture, scale, language));
        // The expected size grows with the scale. At scale s, a picture w pixels wide must be w
        // times s pixels wide.
        EXPECT_EQ(image.width(), SizeOf(picture).w * scale) << PathOf(picture, scale, language).toStdString();
        EXPECT_EQ(image.height(), SizeOf(picture).h * scale) << PathOf(picture, scale, language).toStdString();
      }
    }
  }
}

TEST(ArtTest, FacesAreMaskedDistinctAndInsideTheirTile) {
  for (const int scale : kScales) {
    const QImage sheet = Load(Picture::kTiles, scale);
    ASSERT_FALSE(sheet.isNull());
    // Every face and every frame is checked against this one tile-shaped mask, pixel by pixel at
    // the same offsets.
    const Rect frameMask = Scaled(kFrameMask, scale);
    std::set<QByteArray> seen;
    for (int face = 0; face < kFaceCount; ++face) {
      const std::string what = "face " + std::to_string(face) + " at " + std::to_string(scale) + "x";
      const Rect mask = Scaled(FaceMaskRect(face), scale);
      const int opaque = CheckMaskedSprite(sheet, Scaled(FaceRect(face), scale), mask, what);
      // The threshold grows with the area, because both sides grow by the scale. For example, it
      // is 100 pixels at scale 1 and 400 at scale 2.
      EXPECT_GT(opaque, 100 * scale * scale) << what << " is almost empty";
      // A face never shows outside the tile drawn behind it.
      for (int y = 0; y < mask.h; ++y) {
        for (int x = 0; x < mask.w; ++x) {
          // A face pixel where the frame mask is white would be drawn outside the tile's shape.
          if (IsBlack(At(sheet, mask, x, y)) && !IsBlack(At(sheet, frameMask, x, y))) {
            ADD_FAILURE() << what << " reaches past its tile at (" << x << ", " << y << ")";
            // Setting y to mask.h and then breaking leaves both loops, so each face reports at
            // most one such pixel.
            y = mask.h;
            break;
          }
        }
      }
      const QImage sprite = Cut(sheet, Scaled(FaceRect(face), scale));
      // The set key is the face's raw pixel bytes, so two faces count as alike only when every
      // pixel matches.
      seen.insert(QByteArray(reinterpret_cast<const char*>(sprite.constBits()), sprite.sizeInBytes()));
    }
    // A set smaller than kFaceCount means at least two faces are byte-for-byte identical.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kFaceCount)) << "two faces look alike at " << scale << "x";
  }
}

TEST(ArtTest, AllFramesShareTheFrameMask) {
  for (const int scale : kScales) {
    const QImage sheet = Load(Picture::kTiles, scale);
    const Rect mask = Scaled(kFrameMask, scale);
    for (int style = 0; style < kFrameStyleCount; ++style) {
      for (const bool highlighted : {false, true}) {
        // Both the plain and the highlighted frame of each style are held to the same shared mask.
        const Rect frame = Scaled(highlighted ? HighlightedFrameRect(style) : FrameRect(style), scale);
        const std::string what = "frame " + std::to_string(style) + (highlighted ? " highlighted" : " plain") +
                                 " at " + std::to_string(scale) + "x";
        CheckMaskedSprite(sheet, frame, mask, what);
        // Opaque everywhere the mask is, so no frame lets the board show through.
        for (int y = 0; y < mask.h; ++y) {
          for (int x = 0; x < mask.w; ++x) {
            // Black in both the mask and the frame is refused here. As in the face check, at most
            // one failure per frame is reported.
            if (IsBlack(At(sheet, mask, x, y)) && IsBlack(At(sheet, frame, x, y))) {
              ADD_FAILURE() << what << " is black inside its mask at (" << x << ", " << y << ")";
              y = mask.h;
              break;
            }
          }
        }
      }
      // The highlight must change at least one pixel of each style's frame.
      EXPECT_NE(Cut(sheet, Scaled(FrameRect(style), scale)), Cut(sheet, Scaled(HighlightedFrameRect(style), scale)))
          << style;
    }
    // The frame covers the whole slot, and its edge overlaps the neighbours.
    EXPECT_TRUE(IsBlack(At(sheet, mask, 20 * scale, 25 * scale)));
    // These mask coordinates are multiplied by scale, just as Scaled does for rects, so the same
    // points are tested at both sizes.
    EXPECT_TRUE(IsBlack(At(sheet, mask, 42 * scale, 30 * scale)));
    EXPECT_TRUE(IsWhite(At(sheet, mask, 45 * scale, 0)));
  }
}

// Any pixel that is not pure black counts as drawn. An all-black rect means nothing was placed
// there.
bool HasInk(const QImage& sheet, const Rect& rect) {
  for (int y = 0; y < rect.h; ++y) {
    for (int x = 0; x < rect.w; ++x) {
      if (!IsBlack(At(sheet, rect, x, y))) return true;
    }
  }
  return false;
}

TEST(ArtTest, InterfaceSpritesSitAtTheirPlaces) {
  std::vector<Rect> sprites = {kTitleBanner, kLifeIcon, kTimeBar, kDifficultyLabel, kLevelLabel, kHintLabel};
  // Ten digit sprites, one for each decimal digit from 0 to 9.
  for (int d = 0; d < 10; ++d) sprites.push_back(DigitRect(d));
  for (const Rect& name : kDifficultyNames) sprites.push_back(name);
  for (int level = 0; level < kLevelBannerCount; ++level) sprites.push_back(LevelBannerRect(level));
  // Each language's interface sheet is loaded at both scales, and the same sprite list is checked
  // in each sheet.
  for (const auto& [language, scale] :
       std::vector<std::pair<Language, int>>{{Language::Traditional, 1}, {Language::Traditional, 2},
                                             {Language::Simplified, 1}, {Language::English, 1},
                                             {Language::Simplified, 2}, {Language::English, 2}}) {
    const QImage sheet = Load(Picture::kInterface, scale, language);
    std::set<QByteArray> seen;
    for (const Rect& rect : sprites) {
      EXPECT_TRUE(HasInk(sheet, Scaled(rect, scale))) << "nothing drawn at " << rect.x << ", " << rect.y;
      const QImage sprite = Cut(sheet, Scaled(rect, scale));
      seen.insert(QByteArray(reinterpret_cast<const char*>(sprite.constBits()), sprite.sizeInBytes()));
    }
    // Fewer distinct byte strings than rects means two rects cut out identical pictures.
    EXPECT_EQ(seen.size(), sprites.size()) << "two sprites look alike at " << scale << "x";
    // "Easy" and "Normal" share two columns, and the names share their last
    // row with the first level banner; all of them must leave those black.
    EXPECT_FALSE(HasInk(sheet, Scaled(Rect{50, 94, 2, 30}, scale))) << scale;
    EXPECT_FALSE(HasInk(sheet, Scaled(Rect{0, 123, 179, 1}, scale))) << scale;
    // The time bar is copied from its left in any width: it must be solid.
    const Rect bar = Scaled(kTimeBar, scale);
    // Checks the bar's row 7, scaled, across its full width. A black pixel there would fail the
    // solid-bar rule.
    for (int x = 0; x < bar.w; ++x) EXPECT_FALSE(IsBlack(At(sheet, bar, x, 7 * scale))) << x;
  }
}

// The sheets of the three languages differ in their words only: every
// banner is a language's own, every other sprite the same.
TEST(ArtTest, EachLanguagesSheetHasItsOwnBanners) {
  // The Traditional sheet at scale 1 is the reference every other language's sheet is compared
  // with.
  const QImage traditional = Load(Picture::kInterface, 1);
  std::vector<Rect> banners = {kTitleBanner};
  for (int level = 0; level < kLevelBannerCount; ++level) banners.push_back(LevelBannerRect(level));
  for (const Language other : {Language::Simplified, Language::English}) {
    const QImage sheet = Load(Picture::kInterface, 1, other);
    for (const Rect& banner : banners) {
      // 向下 and 向左 are written alike in both Chinese scripts.
      const bool sameWords = other == Language::Simplified &&
                             (banner.y == LevelBannerRect(1).y || banner.y == LevelBannerRect(2).y ||
                              banner.y == LevelBannerRect(5).y || banner.y == LevelBannerRect(6).y ||
                              banner.y == LevelBannerRect(7).y || banner.y == LevelBannerRect(8).y);
      // Comparing the equality result with sameWords checks both ways: equal where the words
      // match, different everywhere else.
      EXPECT_EQ(Cut(sheet, banner) == Cut(traditional, banner), sameWords) << LanguageTag(other) << " " << banner.y;
    }
    for (const Rect& same : {kLifeIcon, kTimeBar, kDifficultyLabel, DigitRect(7)})
      EXPECT_EQ(Cut(sheet, same), Cut(traditional, same)) << LanguageTag(other);
  }
}

// The whole pictures with words differ from the game's own in their words
// only: each language's own lettering where the words are, the very same
// picture elsewhere.
TEST(ArtTest, EachLanguagesPicturesHaveTheirOwnWords) {
  // Each case lists the rects that hold words, which must differ in every other language, and one
  // rect away from the words that must be identical.
  const struct {
    Picture picture;
    std::vector<Rect> words;
    Rect same;
  } cases[] = {
      {Picture::kTitle, {{40, 150, 560, 45}}, {100, 250, 440, 200}},             // under "Parvek"; the tiles
      {Picture::kPause, {{0, 0, 350, 30}, {100, 245, 150, 42}}, {80, 60, 190, 150}},  // the line, the plaque; the gate
      {Picture::kSplash, {{0, 260, 370, 28}, {0, 295, 370, 22}, {0, 322, 370, 20}}, {60, 18, 250, 200}},
      {Picture::kHelp, {{235, 10, 170, 28}, {280, 56, 348, 314}, {12, 316, 240, 50}}, {52, 106, 160, 150}},
  };
  for (const int scale : kScales) {
    for (const auto& c : cases) {
      const QImage traditional = Load(c.picture, scale);
      for (const Language language : {Language::Simplified, Language::English}) {
        const QImage other = Load(c.picture, scale, language);
        const std::string what = PathOf(c.picture, scale, language).toStdString();
        for (const Rect& words : c.words)
          EXPECT_NE(Cut(other, Scaled(words, scale)), Cut(traditional, Scaled(words, scale))) << what << " " << words.y;
        // The same rect must match exactly at both scales, so a language's picture may differ only
        // inside its word areas.
        EXPECT_EQ(Cut(other, Scaled(c.same, scale)), Cut(traditional, Scaled(c.same, scale))) << what;
      }
    }
  }
}

TEST(ArtTest, LevelPacksHoldADistinctBackgroundForEveryLevel) {
  std::set<std::string> pictures;
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    // One pack per difficulty from 0 to 2. LevelPackFileName gives the file name, and the
    // PARVEK_PACK_DIR macro gives its folder.
    const std::string path = std::string(PARVEK_PACK_DIR) + "/" + LevelPackFileName(difficulty);
    const std::optional<std::string> bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes && !bytes->empty()) << path;
    const LevelPicturePack pack(*bytes);
    // A fault from the core's reader stops this test. Entries read from a faulty pack would say
    // nothing.
    ASSERT_EQ(pack.fault(), PackFault::kNone) << path << ": " << PackFaultText(pack.fault());
    ASSERT_EQ(pack.entries().size(), 13u) << path;
    std::set<std::string> names;
    for (int index = 0; index < 13; ++index) {
      const LevelPackEntry& entry = pack.entries()[index];
      // Each name must fit in 19 bytes once encoded as CP950, and must survive the round trip back
      // to UTF-8 unchanged.
      EXPECT_LE(Utf8ToCp950(entry.name).size(), 19u) << entry.name;
      EXPECT_EQ(Cp950ToUtf8(Utf8ToCp950(entry.name)), entry.name);
      names.insert(entry.name);
      const PackEntryData data = pack.EntryBytes(index);
      ASSERT_EQ(data.fault, PackFault::kNone) << path << " entry " << index;
      QImage image;
      // Every entry, the first two included, must decode as a JPEG, or the test stops there.
      ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(data.bytes.data()),
                                     static_cast<int>(data.bytes.size()), "JPG"))
          << path << " entry " << index;
      // Entries 2 to 12 are the level backgrounds. That is 11 per pack and 33 over the three
      // packs, the count checked at the end.
      if (index >= 2) {
        EXPECT_EQ(image.size(), QSize(kLevelPicture.w, kLevelPicture.h)) << path << " entry " << index;
        // The encoded bytes are stored as they are, so two backgrounds count as shared only when
        // their files are identical.
        pictures.insert(std::string(data.bytes));
      }
    }
    EXPECT_EQ(names.size(), 13u) << path << ": two entries share a name";
  }
  // Uniqueness is checked across all three packs, so a background reused by another difficulty
  // fails as well.
  EXPECT_EQ(pictures.size(), 33u) << "two levels share a background";
}

}  // namespace
}  // namespace parvek

int main(int argc, char** argv) {
  // Without a display, the offscreen platform lets the Qt application start. A QT_QPA_PLATFORM
  // that is already set is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QGuiApplication takes its own options out of argc and argv before Google Test reads what
  // remains. It must exist before any test loads an image.
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
