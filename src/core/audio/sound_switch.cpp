#include "core/audio/sound_switch.h"

#include "core/audio/flip_setting.h"
#include "core/audio/music.h"
#include "core/game.h"

namespace parvek {

void InitSound(Game& g, const std::string& dataDir) {
  g.audio.soundDevice = g.effects.HasSoundDevice();
  g.audio.musicAvailable = g.audio.soundDevice && g.music.CanPlayMusic();
  // What cannot sound is switched off in memory only: the settings file
  // keeps the player's choices for a machine that can play it again.
  if (g.audio.soundDevice) {
    if (g.settings.soundSetting == 1) {
      g.soundOn = true;
      g.menus[MenuId::Sound].checked = true;
    }
  } else {
    g.settings.soundSetting = 0;
    g.soundOn = false;
    g.menus[MenuId::Sound].enabled = false;
  }
  if (g.audio.musicAvailable) {
    StartMusicAtLoad(g, dataDir);
  } else {
    g.settings.musicSetting = 0;
    g.audio.musicPlaying = false;
    g.menus[MenuId::Music].enabled = false;
  }
  g.menuView.MenusChanged();
}

void SoundCommand(Game& g) {
  if (!g.audio.soundDevice) return;
  FlipSetting(g, &Settings::soundSetting, "Sound");
  g.soundOn = !g.soundOn;
  MenuItem& item = g.menus[MenuId::Sound];
  item.checked = !item.checked;
  g.menuView.MenusChanged();
}

}  // namespace parvek
