// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings or score write that fails is told to the player once, in a
// message box that names the folder and the reason; the game goes on with the
// values in memory. After a write that works again, the next failure is told
// anew.
#include <string>
#include <system_error>

namespace parvek {

struct Game;
class Texts;

// What the box says: the folder the file is in and why it could not be written.
std::string SaveFailedText(const Texts& texts, const std::string& folder, std::error_code why);

// Notes the result of writing the file at `path`.
void NoteSave(Game& g, const std::string& path, std::error_code result);

}  // namespace parvek
