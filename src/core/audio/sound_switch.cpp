// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/audio/sound_switch.h"

#include "core/audio/flip_setting.h"
#include "core/audio/music.h"
#include "core/game.h"

namespace parvek {

void InitSound(Game& g, const std::string& dataDir) {
  UseMusicFolder(g, dataDir);
  StartSound(g, g.effects.HasSoundDevice());
}

void StartSound(Game& g, bool soundDevice) {
  g.audio.soundDevice = soundDevice;
  g.audio.musicAvailable = g.audio.soundDevice && g.music.CanPlayMusic();
  g.menus[MenuId::Sound].enabled = g.audio.soundDevice;
  g.menus[MenuId::Music].enabled = g.audio.musicAvailable;
  // What cannot sound is switched off in memory only: the settings file
  // keeps the player's choices for a machine that can play it again.
  if (!g.audio.soundDevice) g.settings.sound = false;
  if (g.audio.musicAvailable) {
    StartMusicAtLoad(g);
  } else {
    g.settings.music = false;
  }
  ShowSwitches(g);
}

void AwaitSoundOutput(Game& g, const std::string& dataDir) {
  UseMusicFolder(g, dataDir);
  g.menus[MenuId::Sound].enabled = false;
  g.menus[MenuId::Music].enabled = false;
  ShowSwitches(g);
}

void SoundCommand(Game& g) {
  if (!g.audio.soundDevice) return;
  FlipSwitch(g, &Settings::sound, "Sound");
}

}  // namespace parvek
