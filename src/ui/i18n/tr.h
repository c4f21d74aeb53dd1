// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's texts in the player's language. Every text is written in
// Traditional Chinese, the game's own language, and that text is the key of
// its translation in one context for the whole program, so that a text the
// core makes and the same text in the window are translated once.
#include <QString>
#include <string>

namespace parvek {

inline constexpr const char* kTextContext = "parvek";

// The translation of a source text; the text itself in Traditional Chinese.
QString Tr(const char* source);
// The same as UTF-8, for the core and for texts kept as std::string.
std::string TrUtf8(const char* source);

}  // namespace parvek
