// SPDX-License-Identifier: GPL-3.0-or-later
// Tesmo: the Parvek game.
#include <QApplication>

#include "ui/start_up.h"

int main(int argc, char* argv[]) {
  const parvek::CommandLine commandLine = parvek::CheckCommandLine(argc, argv);
  QApplication app(argc, argv);
  return parvek::RunProgram(app, commandLine);
}
