/*
 * Tests SoundModule, which loads its sound code from the first listed path that loads. With a
 * module it has a device, music and MIDI resources; with none loadable, every query answers absent
 * and every call does nothing.
 */
#include "audio/sound_module.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "harness/temp_dir.h"

namespace parvek {
namespace {

TEST(SoundModuleTest, TheBuiltModuleGivesTheDevicesSoundFromTheFirstPlaceThatLoads) {
  // SDL's dummy driver lets a device open without sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir temp;
  // The first path does not exist, so sound comes from the built module, which is second.
  SoundModule sound({temp.path() / "parvek-sound.so", PARVEK_BUILT_SOUND_MODULE});
  EXPECT_TRUE(sound.HasSoundDevice());
  EXPECT_TRUE(sound.CanPlayMusic());
  EXPECT_FALSE(sound.MidiResource(101).empty());
  sound.PlaySoundEffect(Effect::Match);
}

TEST(SoundModuleTest, WithoutALoadableModuleTheGamePlaysSilent) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir temp;
  const std::filesystem::path notAModule = temp.path() / "parvek-sound.so";
  std::ofstream(notAModule) << "no shared object";
  const std::filesystem::path midi = temp.path() / "a.mid";
  std::ofstream(midi) << "MThd";
  // Missing, not a shared object, a shared object without the entry.
  SoundModule sound({temp.path() / "missing.so", notAModule, "/lib/x86_64-linux-gnu/libm.so.6"});
  EXPECT_FALSE(sound.HasSoundDevice());
  EXPECT_FALSE(sound.CanPlayMusic());
  EXPECT_TRUE(sound.MidiResource(101).empty());
  sound.PlaySoundEffect(Effect::Match);
  // Even a file starting with "MThd" is refused when no module has loaded.
  EXPECT_FALSE(sound.OpenMusic(midi.string()));
  sound.PlayMusic();
  EXPECT_EQ(sound.MusicStatus(), MusicState::None);
  sound.CloseMusic();
}

}  // namespace
}  // namespace parvek
