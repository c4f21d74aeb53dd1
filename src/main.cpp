// Tesmo: the Parvek game.
#include <QApplication>

#include "start_up.h"
#include "window_hooks.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The sound, score and network parts plug into the window here.
  const parvek::WindowHooks hooks;
  return parvek::RunProgram(app, hooks);
}
