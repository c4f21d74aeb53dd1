// SPDX-License-Identifier: GPL-3.0-or-later
// parvek-rules: runs board scripts and reports every expectation that fails.
// Exit status: 0 all held, 1 one failed, 2 a file could not be read or has a
// line that is not understood.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "harness/board_script.h"

int main(int argc, char** argv) {
  int passed = 0, failed = 0;
  bool broken = false;
  if (argc < 2) {
    std::cerr << "usage: parvek-rules FILE...\n";
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
      std::cout << argv[i] << ":0: cannot be read\n";
      broken = true;
      continue;
    }
    const parvek::ScriptTally t = parvek::RunBoardScript(argv[i], text, std::cout);
    passed += t.passed;
    failed += t.failed;
    broken = broken || t.malformed;
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return broken ? 2 : failed ? 1 : 0;
}
