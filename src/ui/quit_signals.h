#pragma once
// SIGINT, SIGTERM and SIGHUP (a terminal's Ctrl+C, kill, the end of the
// session) close the main window like its close box, so that the close
// sequence stops the music and removes its file.
class QWidget;

namespace parvek {

// Installs the handlers; a signal then closes `window` from the event loop.
void CloseOnQuitSignals(QWidget& window);

}  // namespace parvek
