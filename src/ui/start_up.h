// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program from its start to its end.
#include <optional>
#include <string>

#include "core/app/language.h"
#include "core/replay/replay_file.h"
#include "ui/game_start.h"

class QApplication;

namespace parvek {

// What the command line asks for, every argument checked.
struct CommandLine {
  std::optional<std::string> dataDir;
  // From --leaderboard or the environment, which override the saved server.
  std::optional<std::string> leaderboardUrl;
  std::optional<GameStart> start;
  // From --relay; without it the relay is on the leaderboard's host.
  std::optional<RelayAddress> relay;
  // Replaces the saved name for this run.
  std::optional<std::string> playerName;
  // --language: overrides the language chosen in the menu and the desktop's.
  std::optional<Language> language;
  // From --replay FILE: the replay to play, read and played through once
  // already.
  std::optional<Replay> replay;
};

// Reads and checks every argument before anything needs a window system, so
// that each works, or is refused, without a display: --version and --help
// print their text and end the program with status 0; an option not
// understood, a value out of its range, or a game whose menu item is not open
// yet ends it with its own message and status 2, and so does a replay file
// that cannot be read, is damaged, cut short, from a newer version, or does
// not agree with itself. Takes --name NAME (or
// --name=NAME) out of the arguments: Qt would take it as the window's class
// name.
CommandLine CheckCommandLine(int& argc, char** argv);

// Makes sure this is the only instance on the data folder, shows the splash,
// loads the scores and the settings, loads and shows the main window, starts
// the sound output once the window has painted, and serves events until the
// window has closed. Returns the exit status. With a replay, the window plays
// it and closes: nothing is written to the data folder, and another instance
// may run.
int RunProgram(QApplication& app, const CommandLine& commandLine);

}  // namespace parvek
