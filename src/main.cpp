// Tesmo: the Parvek game.
#include <QApplication>

#include "audio/sound_module.h"
#include "ui/start_up.h"

int main(int argc, char* argv[]) {
  const std::optional<std::string> playerName = parvek::TakeNameOption(argc, argv);
  parvek::AnswerTextOptions(argc, argv);
  QApplication app(argc, argv);
  // Loads while the window is built; the window's load sequence opens the
  // sound device.
  parvek::SoundModule audio(parvek::SoundModulePlaces());
  return parvek::RunProgram(app, audio, playerName);
}
