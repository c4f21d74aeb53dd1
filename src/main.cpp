// Tesmo: the Parvek game.
#include <QApplication>

#include "sdl_audio.h"
#include "start_up.h"
#include "window_hooks.h"

int main(int argc, char* argv[]) {
  const std::optional<std::string> playerName = parvek::TakeNameOption(argc, argv);
  QApplication app(argc, argv);
  // The sound, score and network parts plug into the window here.
  parvek::SdlAudio audio;
  parvek::WindowHooks hooks;
  hooks.audio.hasSoundDevice = [&audio] { return audio.HasSoundDevice(); };
  hooks.audio.playEffect = [&audio](parvek::SoundId id) { audio.PlaySoundEffect(id); };
  hooks.audio.midiResource = [&audio](int16_t id) { return audio.MidiResource(id); };
  hooks.audio.mediaCommand = [&audio](const std::string& command) { return audio.MediaCommand(command); };
  return parvek::RunProgram(app, hooks, playerName);
}
