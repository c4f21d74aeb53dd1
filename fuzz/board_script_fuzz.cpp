// SPDX-License-Identifier: GPL-3.0-or-later
// Board scripts are files a developer hands the rules runner: whatever they
// hold, the runner must report and go on, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "harness/board_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ostringstream out;
  parvek::RunBoardScript("fuzz", std::string_view(reinterpret_cast<const char*>(data), size), out);
  return 0;
}
