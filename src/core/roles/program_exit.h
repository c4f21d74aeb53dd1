// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the program, which the core may ask for from deep inside a
// game.
namespace parvek {

class ProgramExit {
 public:
  virtual ~ProgramExit() = default;
  // Ends the program at once: every wait and dialog returns.
  virtual void EndProgram() = 0;
};

}  // namespace parvek
