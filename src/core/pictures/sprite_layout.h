// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every sprite lies on the two picture sheets, and the sizes of the
// whole pictures. The art generator draws to these places and the renderer
// copies from them, so both read them from here.

namespace parvek::sprites {

struct Rect {
  int x;
  int y;
  int w;
  int h;
};

struct Size {
  int w;
  int h;
};

// Every sheet and picture is also drawn at twice its size for screens of
// twice the pixel density; a place on such a sheet is the place times 2.
inline constexpr int kHighDensity = 2;
constexpr Rect Scaled(const Rect& r, int scale) { return {r.x * scale, r.y * scale, r.w * scale, r.h * scale}; }

// The tile sheet: 42 faces nine to a row, their masks below them, then the
// six frame styles plain and highlighted and the one mask all frames share.
inline constexpr Size kTileSheet{360, 612};
inline constexpr int kFaceCount = 42;
inline constexpr int kFacesPerRow = 9;
inline constexpr int kFrameStyleCount = 6;
inline constexpr Size kFaceSize{40, 50};
inline constexpr Size kFrameSize{46, 56};

constexpr Rect FaceRect(int face) { return {40 * (face % kFacesPerRow), 50 * (face / kFacesPerRow), 40, 50}; }
constexpr Rect FaceMaskRect(int face) { return {40 * (face % kFacesPerRow), 250 + 50 * (face / kFacesPerRow), 40, 50}; }
constexpr Rect FrameRect(int style) { return {46 * style, 500, 46, 56}; }
constexpr Rect HighlightedFrameRect(int style) { return {46 * style, 556, 46, 56}; }
inline constexpr Rect kFrameMask{276, 500, 46, 56};

// The interface sheet: everything the status strip and the title screen copy.
inline constexpr Size kInterfaceSheet{510, 459};
inline constexpr int kLevelBannerCount = 11;

constexpr Rect DigitRect(int digit) { return {15 * digit, 0, 15, 25}; }
inline constexpr Rect kTitleBanner{220, 0, 290, 25};
inline constexpr Rect kLifeIcon{0, 25, 20, 30};
inline constexpr Rect kTimeBar{20, 25, 300, 15};
inline constexpr Rect kDifficultyLabel{0, 62, 60, 30};
inline constexpr Rect kLevelLabel{68, 62, 35, 30};
inline constexpr Rect kHintLabel{153, 62, 57, 30};
// "Easy", "Normal", "Hard". The first two share the columns x = 50 and 51,
// and all three share their last row with the first level banner.
inline constexpr Rect kDifficultyNames[3] = {{0, 94, 52, 30}, {50, 94, 75, 30}, {127, 94, 52, 30}};
constexpr Rect LevelBannerRect(int level) { return {0, 123 + 29 * level, 100, 27}; }

constexpr bool Inside(const Rect& r, const Size& sheet) {
  return r.x >= 0 && r.y >= 0 && r.x + r.w <= sheet.w && r.y + r.h <= sheet.h;
}
static_assert(Inside(FaceMaskRect(kFaceCount - 1), kTileSheet) && Inside(kFrameMask, kTileSheet) &&
              Inside(HighlightedFrameRect(kFrameStyleCount - 1), kTileSheet));
static_assert(Inside(kTitleBanner, kInterfaceSheet) && Inside(kTimeBar, kInterfaceSheet) &&
              Inside(kDifficultyNames[2], kInterfaceSheet) &&
              Inside(LevelBannerRect(kLevelBannerCount - 1), kInterfaceSheet));

// Whole pictures.
inline constexpr Size kTitlePicture{640, 480};
inline constexpr Size kPausePicture{350, 350};
inline constexpr Size kSplashPicture{370, 360};
inline constexpr Size kHelpPicture{640, 376};
inline constexpr Size kIconPicture{256, 256};
inline constexpr Size kLevelPicture{573, 417};

}  // namespace parvek::sprites
