// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the program writes them in texts and messages.
#include <cstdint>
#include <string>

namespace parvek {

// A single-precision value as its shortest decimal text of at most seven
// significant digits: "231", "37.5", "-2000", "0.1".
std::string FloatText(float value);

}  // namespace parvek
