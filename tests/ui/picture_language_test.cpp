// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures with words in the player's language: a switch makes each of
// them again in the new language, and a language without a picture of its
// own gets the game's own.
#include <gtest/gtest.h>

#include "ui/render/pictures.h"

namespace parvek {
namespace {

using art::Picture;

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The pictures a language switch makes again are that language's, including
// those shown only on a command (the help picture, the about window's face).
TEST(PictureLanguage, ChangingTheLanguageMakesEachPictureWithWordsAgain) {
  Pictures pictures = LoadPictures(1, Language::Traditional);
  for (const Language language : {Language::English, Language::Simplified, Language::Traditional}) {
    ChangeLanguage(pictures, language);
    EXPECT_EQ(pictures.language, language);
    const std::pair<const Lazy<QImage>*, Picture> cases[] = {{&pictures.interface, Picture::kInterface},
                                                             {&pictures.title, Picture::kTitle},
                                                             {&pictures.pause, Picture::kPause},
                                                             {&pictures.splash, Picture::kSplash},
                                                             {&pictures.help, Picture::kHelp}};
    for (const auto& [lazy, picture] : cases) {
      const QImage expected = Rgb(ReadPicture(picture, 1, language));
      ASSERT_FALSE(expected.isNull()) << art::ResourcePath(picture, 1, language);
      EXPECT_EQ(Rgb(lazy->get()), expected) << art::ResourcePath(picture, 1, language);
    }
  }
}

// The tiles and the icon have no words and so no files of their own in the
// other languages: asked for in one, they are the game's own.
TEST(PictureLanguage, ALanguageWithoutItsOwnPictureGetsTheGamesOwn) {
  for (const Picture picture : {Picture::kTiles, Picture::kIcon}) {
    const QImage own = ReadPicture(picture, 1, Language::Traditional);
    ASSERT_FALSE(own.isNull()) << art::ResourcePath(picture);
    for (const Language language : {Language::Simplified, Language::English}) {
      EXPECT_EQ(ReadPicture(picture, 1, language), own) << art::ResourcePath(picture, 1, language);
    }
  }
}

}  // namespace
}  // namespace parvek
