#pragma once
// The program from its start to its end.
class QApplication;

namespace parvek {

struct WindowHooks;

// Reads the command line (--data-dir DIR, --leaderboard URL), makes sure
// this is the only instance on the data folder, shows the splash, loads the
// scores and the settings, loads and shows the main window, and serves events
// until the window has closed. Returns the exit status.
int RunProgram(QApplication& app, const WindowHooks& hooks);

}  // namespace parvek
