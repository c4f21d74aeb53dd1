// Tesmo: the Parvek game.
#include <QApplication>

#include "sdl_audio.h"
#include "sdl_audio_hooks.h"
#include "sound_fonts.h"
#include "start_up.h"
#include "window_hooks.h"

int main(int argc, char* argv[]) {
  const std::optional<std::string> playerName = parvek::TakeNameOption(argc, argv);
  QApplication app(argc, argv);
  // The sound, score and network parts plug into the window here.
  parvek::SdlAudio audio(parvek::SystemSoundFonts());
  parvek::WindowHooks hooks;
  hooks.audio = parvek::SdlAudioHooks(audio);
  return parvek::RunProgram(app, hooks, playerName);
}
