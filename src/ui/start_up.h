#pragma once
// The program from its start to its end.
#include <optional>
#include <string>

class QApplication;

namespace parvek {

class Sound;

// --version and --help print their text and end the program here, before
// any window system is needed (so they work without a display); any other
// command line returns.
void AnswerTextOptions(int argc, char** argv);

// Takes --name NAME (or --name=NAME) out of the arguments before Qt reads
// them: Qt would take it as the window's class name.
std::optional<std::string> TakeNameOption(int& argc, char** argv);

// Reads the command line (--data-dir DIR, --leaderboard URL, a network
// game), makes sure
// this is the only instance on the data folder, shows the splash, loads the
// scores and the settings, loads and shows the main window, and serves events
// until the window has closed. Returns the exit status.
// The game plays its sound through `sound`; `playerName` replaces the saved
// name for this run.
int RunProgram(QApplication& app, Sound& sound, const std::optional<std::string>& playerName);

}  // namespace parvek
