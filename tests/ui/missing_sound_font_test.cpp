// SPDX-License-Identifier: GPL-3.0-or-later
// The real window over SDL's disk driver on a machine without a General MIDI
// SoundFont, or with only ones that cannot be loaded: the music cannot play,
// so it is unavailable as it is without a sound device, and the rest of the
// game goes on as usual.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "audio/sdl_audio.h"
#include "core/app/settings.h"
#include "core/game.h"
#include "ui/form_main.h"
#include "ui/menu_bar_mirror.h"
#include "ui/test_pictures.h"
#include "ui/window_support.h"

namespace parvek {
namespace {

// Frames of the disk driver's 16-bit stereo output louder than a whisper.
int64_t LoudFrames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  int64_t loud = 0;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    const auto left = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    const auto right = static_cast<int16_t>(static_cast<uint8_t>(bytes[i + 2]) | static_cast<uint8_t>(bytes[i + 3]) << 8);
    loud += std::abs(left) > 1000 || std::abs(right) > 1000;
  }
  return loud;
}

// Places that hold no General MIDI SoundFont the synthesiser can load.
std::vector<std::string> UnusableSoundFonts(const QTemporaryDir& dir) {
  const std::string damaged = dir.filePath("damaged.sf2").toStdString();
  // A SoundFont's header over a file cut short: the header promises 1 MiB.
  std::ofstream(damaged, std::ios::binary) << std::string("RIFF\x00\x00\x10\x00sfbkLIST", 16);
  const std::string foreign = dir.filePath("foreign.sf2").toStdString();
  std::ofstream(foreign, std::ios::binary) << "not a SoundFont";
  return {damaged, foreign, dir.filePath("missing.sf2").toStdString()};
}

TEST(MissingSoundFontTest, TheMusicIsOffAndGreyWithoutABoxAndALevelPlaysWithItsSounds) {
  QTemporaryDir dir;
  const std::string output = dir.filePath("out.raw").toStdString();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  const std::string settings = dir.filePath("TesmoV3.0.tmp").toStdString();
  WriteSetting("TesmoV3.0", "Music", "1", settings);
  WriteSetting("TesmoV3.0", "Sound", "1", settings);
  const std::vector<std::string> noFont;
  const std::vector<std::string> unusable = UnusableSoundFonts(dir);
  for (const std::vector<std::string>* fonts : {&noFont, &unusable}) {
    SCOPED_TRACE(fonts->size());
    SdlAudio audio(*fonts);
    ASSERT_TRUE(audio.HasSoundDevice());
    Form_Main window(TestPictures(), audio);
    Game g(window.roles());
    g.settingsFile = {"TesmoV3.0", settings};
    LoadSettings(g);
    window.Load(g, {dir.path(), QString(), dir.path(), std::nullopt, std::nullopt, false, Language::Traditional});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QAction* music = window.menus()->Action(MenuId::Music);
    EXPECT_FALSE(music->isEnabled());
    EXPECT_FALSE(music->isChecked());
    EXPECT_TRUE(window.menus()->Action(MenuId::Sound)->isEnabled());
    EXPECT_TRUE(window.menus()->Action(MenuId::Sound)->isChecked());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(QFile::exists(dir.filePath("Q7N30.MID")));

    ClearFirstPairOfAnEasyLevel(window, g);
    EXPECT_FALSE(g.board.grid[1][1].present);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The choice and the match are heard.
    EXPECT_TRUE(QTest::qWaitFor([&] { return LoudFrames(output) > 1000; }, 30000));
    EXPECT_EQ(ReadSetting("TesmoV3.0", "Music", settings), "1");
  }
}

}  // namespace
}  // namespace parvek
