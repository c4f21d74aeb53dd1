// Tesmo: the Parvek game.
#include <QApplication>

#include "audio/sdl_audio.h"
#include "audio/sound_fonts.h"
#include "ui/music_font.h"
#include "ui/start_up.h"

int main(int argc, char* argv[]) {
  const parvek::CommandLine commandLine = parvek::CheckCommandLine(argc, argv);
  QApplication app(argc, argv);
  parvek::SdlAudio audio(parvek::MusicSoundFonts(parvek::SystemSoundFonts()));
  return parvek::RunProgram(app, audio, commandLine);
}
