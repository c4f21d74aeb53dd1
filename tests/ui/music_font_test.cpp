// SPDX-License-Identifier: GPL-3.0-or-later
// The music plays with the game's own cut SoundFont where the game ships it,
// and with the system's full one when it is missing or damaged.
#include "ui/music_font.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound_fonts.h"

namespace parvek {
namespace {

// A file FindSoundFont takes for a whole SoundFont: a RIFF header of form
// sfbk whose length fits.
void WriteSoundFontHeader(const QString& path) {
  // Twelve bytes: RIFF, then a little-endian length of 4 that covers just the form type sfbk, so
  // the declared length matches the file exactly.
  std::ofstream(path.toStdString(), std::ios::binary) << std::string("RIFF\x04\x00\x00\x00sfbk", 12);
}

struct Case {
  const char* what;
  bool besideProgram;
  bool installed;
  bool damaged;
  const char* chosen;  // "program", "installed" or "system"
  // Makes gtest print just the case name rather than the struct's raw bytes.
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

class MusicFontTest : public ::testing::TestWithParam<Case> {};

TEST_P(MusicFontTest, TheGamesOwnFontComesFirstAndTheSystemsStandsIn) {
  const Case& c = GetParam();
  QTemporaryDir programDir;
  QTemporaryDir installedDir;
  QTemporaryDir systemDir;
  const QString system = systemDir.filePath("Full-GM.sf2");
  WriteSoundFontHeader(system);
  const auto place = [&](const QTemporaryDir& dir) {
    const QString path = dir.filePath(kMusicFontFileName);
    if (c.damaged) {
      // A bare RIFF tag with no length or form, which FindSoundFont does not take as a whole
      // SoundFont, so the search moves on to the next place.
      std::ofstream(path.toStdString(), std::ios::binary) << "RIFF";
    } else {
      WriteSoundFontHeader(path);
    }
  };
  if (c.besideProgram) place(programDir);
  if (c.installed) place(installedDir);
  const std::vector<std::string> systemFonts = {system.toStdString()};
  const std::vector<std::string> fonts = MusicSoundFonts(programDir.path(), installedDir.path(), systemFonts);
  // The system fonts always end the list, after any of the game's own places.
  EXPECT_EQ(fonts.back(), systemFonts.back());
  // Turns the case's chosen label into the path FindSoundFont should pick first from the list.
  const std::string expected = std::string(c.chosen) == "program"     ? programDir.filePath(kMusicFontFileName).toStdString()
                               : std::string(c.chosen) == "installed" ? installedDir.filePath(kMusicFontFileName).toStdString()
                                                                      : system.toStdString();
  EXPECT_EQ(FindSoundFont(fonts), expected);
}

// BesideTheProgram has a copy in both folders, showing the program folder outranks the installed
// one; Damaged breaks only the copy beside the program, and with nothing installed the system font
// is chosen.
INSTANTIATE_TEST_SUITE_P(Places, MusicFontTest,
                         ::testing::Values(Case{"BesideTheProgram", true, true, false, "program"},
                                           Case{"Installed", false, true, false, "installed"},
                                           Case{"Missing", false, false, false, "system"},
                                           Case{"Damaged", true, false, true, "system"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(MusicFontTest, WithoutAnyFontTheListIsTheSystemsPlaces) {
  QTemporaryDir empty;
  const std::vector<std::string> systemFonts = SystemSoundFonts();
  // With no font of the game's own and an empty installed path, the list is exactly the system
  // places, unchanged.
  EXPECT_EQ(MusicSoundFonts(empty.path(), QString(), systemFonts), systemFonts);
}

}  // namespace
}  // namespace parvek
