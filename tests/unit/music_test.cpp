// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/audio/music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/audio/sound_switch.h"
#include "core/game.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;
using Commands = std::vector<std::string>;

// Each test gets its own temp folder holding the settings file and the music file, so files from
// one test never reach another.
class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // settingsFile pairs the section name with the file path that ReadSetting and WriteSetting
    // use.
    game_.settingsFile = {"TesmoV3.0", (temp_.path() / "TesmoV3.0.tmp").string()};
    musicPath_ = (temp_.path() / kMusicFileName).string();
  }

  // Load with the given settings; with music on, `draw` picks the track.
  void Load(bool music, bool sound, float draw = 0.0f) {
    game_.settings.music = music;
    game_.settings.sound = sound;
    // A draw is queued only when music is on, because only then is a track drawn. An unused value
    // would be consumed by a later draw.
    if (music) world_.randomScript.push_back(draw);
    InitSound(game_, temp_.path().string());
  }
  std::string MusicFile() const {
    std::ifstream in(musicPath_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Setting(const std::string& key) const {
    return ReadSetting("TesmoV3.0", key, game_.settingsFile.path);
  }
  // The player is handed the track itself ("track N" in the test world).
  static Commands StartCommands(int id) { return {"close", "open track " + std::to_string(id), "play"}; }
  // Returns the music commands issued since the last call and clears them, so each check sees only
  // new commands.
  Commands TakeCommands() { return std::exchange(world_.musicCalls, {}); }

  TempDir temp_;
  std::string musicPath_;
  TestWorld world_;
  // Declared after world_, since it is constructed from it.
  Game game_{world_};
};

// The expected ids in these tests fit 101 plus the whole part of draw × 17 at load: 0.99 gives 16,
// so track 117. Loading reseeds once and starts the poll timer.
TEST_F(MusicTest, LoadWithMusicOnPlaysATrackFromAllSeventeen) {
  Load(true, true, 0.99f);
  EXPECT_EQ(game_.audio.musicTrackId, 117);
  EXPECT_EQ(MusicFile(), "track 117");
  EXPECT_EQ(TakeCommands(), StartCommands(117));
  EXPECT_EQ(world_.reseeds, 1);
  EXPECT_TRUE(world_.musicTimer);
  EXPECT_TRUE(game_.settings.music);
  EXPECT_TRUE(game_.menus[MenuId::Music].checked);
  EXPECT_TRUE(game_.menus[MenuId::Sound].checked);
  EXPECT_TRUE(game_.settings.sound);
}

// With both switches off, loading issues no command and writes no file, yet Music stays enabled.
// Switching it on draws 0.5, giving track 109: an extra close precedes the start commands, and "1"
// is saved.
TEST_F(MusicTest, LoadWithSettingsOffStaysQuietUntilSwitchedOn) {
  Load(false, false);
  EXPECT_TRUE(TakeCommands().empty());
  EXPECT_FALSE(world_.musicTimer);
  EXPECT_FALSE(game_.menus[MenuId::Music].checked);
  EXPECT_FALSE(game_.menus[MenuId::Sound].checked);
  EXPECT_TRUE(game_.menus[MenuId::Music].enabled);
  EXPECT_FALSE(game_.settings.sound);
  EXPECT_FALSE(fs::exists(musicPath_));

  world_.randomScript.push_back(0.5f);
  MusicCommand(game_);
  EXPECT_EQ(game_.audio.musicTrackId, 109);
  EXPECT_EQ(MusicFile(), "track 109");
  EXPECT_EQ(TakeCommands(), (Commands{"close", "close", "open track 109", "play"}));
  EXPECT_TRUE(world_.musicTimer);
  EXPECT_EQ(Setting("Music"), "1");
}

// Track 101 is removed and 0.0 picks it, so loading fails: music is switched off with no command
// and no file.
TEST_F(MusicTest, LoadWithoutTheTrackLeavesMusicOff) {
  world_.midiTracks.erase(101);
  Load(true, true, 0.0f);
  EXPECT_TRUE(TakeCommands().empty());
  EXPECT_FALSE(world_.musicTimer);
  EXPECT_FALSE(game_.settings.music);
  EXPECT_FALSE(game_.menus[MenuId::Music].checked);
  EXPECT_FALSE(fs::exists(musicPath_));
}

// What cannot sound is off and greyed for the run; the rest works as usual,
// and the settings file keeps the player's choices.
TEST_F(MusicTest, WithoutADeviceOrASoundFontWhatCannotSoundIsOffAndTheFileKeepsTheSettings) {
  struct Case {
    const char* name;
    bool device;
    bool soundFont;
    bool effects;
  };
  // Without a device, music and sound are both off and greyed. Without a SoundFont, only music is;
  // effects still play and the sound switch still works.
  const Case cases[] = {{"no device", false, true, false}, {"no SoundFont", true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game{world_};
    game.settingsFile = game_.settingsFile;
    // The settings file says on before loading and must still say Music "1" afterwards, so the
    // run's forced-off state is not saved.
    WriteSetting("TesmoV3.0", "Music", "1", game.settingsFile.path);
    WriteSetting("TesmoV3.0", "Sound", "1", game.settingsFile.path);
    world_.soundDevice = c.device;
    world_.soundFont = c.soundFont;
    world_.sounds.clear();
    game.settings.music = true;
    game.settings.sound = true;
    InitSound(game, temp_.path().string());
    EXPECT_FALSE(game.menus[MenuId::Music].enabled);
    EXPECT_FALSE(game.menus[MenuId::Music].checked);
    EXPECT_EQ(game.menus[MenuId::Sound].enabled, c.effects);
    EXPECT_EQ(game.menus[MenuId::Sound].checked, c.effects);
    EXPECT_EQ(game.settings.sound, c.effects);
    EXPECT_FALSE(game.settings.music);
    EXPECT_FALSE(game.settings.music);
    EXPECT_EQ(game.settings.sound, c.effects);

    // Every music call becomes a no-op: no player command, no timer and no file.
    MusicCommand(game);
    PollMusic(game);
    PlayEffect(game, Effect::FirstChoice);
    StopMusicAtClose(game);
    EXPECT_TRUE(TakeCommands().empty());
    EXPECT_EQ(world_.sounds, c.effects ? std::vector<Effect>{Effect::FirstChoice} : std::vector<Effect>{});
    EXPECT_FALSE(world_.musicTimer);
    EXPECT_FALSE(fs::exists(musicPath_));
    EXPECT_EQ(Setting("Music"), "1");
    // The sound switch writes "0" only where effects work. Otherwise the file keeps "1".
    SoundCommand(game);
    EXPECT_EQ(Setting("Sound"), c.effects ? "0" : "1");
  }
}

// Each poll asks for the status. Only a Stopped state closes the track and starts a new one drawn
// from the first eight: 0.99 × 8 gives 7, so track 108. Playing or None keeps 109 from the load.
TEST_F(MusicTest, PollStartsTheNextTrackFromTheFirstEightOnlyWhenTheTrackHasEnded) {
  struct Case {
    MusicState state;
    bool ended;
  };
  const Case cases[] = {{MusicState::Playing, false}, {MusicState::None, false}, {MusicState::Stopped, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Load(true, true, 0.5f);
    TakeCommands();
    world_.musicStates.push_back(c.state);
    if (c.ended) world_.randomScript.push_back(0.99f);
    PollMusic(game_);
    Commands expected = {"status"};
    if (c.ended) {
      expected.push_back("close");
      for (const std::string& command : StartCommands(108)) expected.push_back(command);
    }
    EXPECT_EQ(TakeCommands(), expected);
    EXPECT_EQ(game_.audio.musicTrackId, c.ended ? 108 : 109);
    EXPECT_EQ(MusicFile(), c.ended ? "track 108" : "track 109");
  }
}

// A read-only or full data folder: no music file, and the music plays all
// the same, at load, after a track and after the switch.
TEST_F(MusicTest, MusicPlaysFromMemoryWhenItsFileCannotBeWritten) {
  // The folder does not exist, so the music file cannot be written, but the tracks still play from
  // memory.
  const std::string folder = (temp_.path() / "missing").string();
  musicPath_ = folder + "/" + kMusicFileName;
  game_.settings.music = true;
  game_.settings.sound = true;
  // The draws are consumed in order: 0.99 at load gives 117, 0.5 at the poll gives 105 from the
  // first eight, and 0.0 when switched back on gives 101.
  world_.randomScript = {0.99f, 0.5f, 0.0f};
  InitSound(game_, folder);
  EXPECT_EQ(TakeCommands(), StartCommands(117));
  EXPECT_TRUE(game_.settings.music);
  EXPECT_TRUE(world_.musicTimer);

  world_.musicStates.push_back(MusicState::Stopped);
  PollMusic(game_);
  Commands expected = {"status", "close"};
  for (const std::string& command : StartCommands(105)) expected.push_back(command);
  EXPECT_EQ(TakeCommands(), expected);

  MusicCommand(game_);
  MusicCommand(game_);
  // The first switch turns music off (close) and the second turns it on again (close, then the
  // start commands).
  EXPECT_EQ(TakeCommands(), (Commands{"close", "close", "close", "open track 101", "play"}));
  EXPECT_FALSE(fs::exists(musicPath_));
}

// Track 101 is removed before the poll draws it with 0.0, so the restart fails and writes no file.
// The next poll then only asks for the status and starts nothing.
TEST_F(MusicTest, PollAfterAFailedWriteFindsNoEndedTrack) {
  Load(true, true, 0.5f);
  world_.midiTracks.erase(101);
  world_.musicStates = {MusicState::Stopped};
  world_.randomScript.push_back(0.0f);
  PollMusic(game_);
  EXPECT_FALSE(fs::exists(musicPath_));
  TakeCommands();
  PollMusic(game_);
  EXPECT_EQ(TakeCommands(), Commands{"status"});
}

// Off writes "0", closes the track, stops the timer and makes polls silent. On again writes "1"
// and draws from all seventeen: 0.95 gives 117.
TEST_F(MusicTest, SwitchingMusicOffAndOnWritesTheSettingAndDrawsFromAll) {
  Load(true, true, 0.0f);
  TakeCommands();

  MusicCommand(game_);
  EXPECT_EQ(Setting("Music"), "0");
  EXPECT_EQ(TakeCommands(), Commands{"close"});
  EXPECT_FALSE(world_.musicTimer);
  EXPECT_FALSE(game_.menus[MenuId::Music].checked);
  PollMusic(game_);
  EXPECT_TRUE(TakeCommands().empty());

  world_.randomScript.push_back(0.95f);
  MusicCommand(game_);
  EXPECT_EQ(Setting("Music"), "1");
  EXPECT_EQ(game_.audio.musicTrackId, 117);
  EXPECT_EQ(MusicFile(), "track 117");
  EXPECT_TRUE(world_.musicTimer);
  EXPECT_TRUE(game_.menus[MenuId::Music].checked);
}

// While sound is off, effects are dropped. Once it is on again, they reach the world in the order
// played.
TEST_F(MusicTest, SwitchingSoundOffAndOnWritesTheSettingAndSilencesEffects) {
  Load(false, true);
  SoundCommand(game_);
  EXPECT_EQ(Setting("Sound"), "0");
  EXPECT_FALSE(game_.menus[MenuId::Sound].checked);
  PlayEffect(game_, Effect::Match);
  EXPECT_TRUE(world_.sounds.empty());

  SoundCommand(game_);
  EXPECT_EQ(Setting("Sound"), "1");
  EXPECT_TRUE(game_.menus[MenuId::Sound].checked);
  PlayEffect(game_, Effect::FirstChoice);
  PlayEffect(game_, Effect::ChoiceDropped);
  EXPECT_EQ(world_.sounds, (std::vector<Effect>{Effect::FirstChoice, Effect::ChoiceDropped}));
}

// Closing issues one close command, stops the timer and removes the music file.
TEST_F(MusicTest, CloseStopsTheMusicAndDeletesTheFile) {
  Load(true, true);
  TakeCommands();
  StopMusicAtClose(game_);
  EXPECT_EQ(TakeCommands(), Commands{"close"});
  EXPECT_FALSE(world_.musicTimer);
  EXPECT_FALSE(fs::exists(musicPath_));
}

// Switching music off leaves the file in place (checked by the ASSERT). Closing then sends no
// command but still removes the file.
TEST_F(MusicTest, CloseAfterMusicWasSwitchedOffStillDeletesTheFile) {
  Load(true, true);
  MusicCommand(game_);
  TakeCommands();
  ASSERT_TRUE(fs::exists(musicPath_));
  StopMusicAtClose(game_);
  EXPECT_TRUE(TakeCommands().empty());
  EXPECT_FALSE(fs::exists(musicPath_));
}

}  // namespace
}  // namespace parvek
