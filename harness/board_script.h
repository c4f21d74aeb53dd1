// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Board scripts: a board drawn as text, rule procedures run on it, and what
// each must give. See the README for the format.
#include <ostream>
#include <string_view>

namespace parvek {

struct ScriptTally {
  int passed = 0;
  int failed = 0;
  // The script has a line that is not understood; it was run up to that line.
  bool malformed = false;
};

// Runs one script. Failed expectations and the malformed line are reported on
// `out` as "NAME:LINE: ...".
ScriptTally RunBoardScript(std::string_view name, std::string_view text, std::ostream& out);

struct Game;
// Lays a grid drawn as in a script (rows + 2 lines of cols + 2 words) on the
// board, as a script's `grid` command does. Throws std::invalid_argument when
// the text is not such a grid.
void LoadGridText(Game& g, std::string_view text);

}  // namespace parvek
