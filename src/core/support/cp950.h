// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text is UTF-8 inside the program and CP950 (Big5) in files and on the wire.
#include <cstddef>
#include <string>
#include <string_view>

namespace parvek {

// Characters that CP950 cannot hold become '?'.
std::string Utf8ToCp950(std::string_view utf8);
// Each character or stray byte that is not CP950 becomes one U+FFFD.
std::string Cp950ToUtf8(std::string_view cp950);

// Big5 pairs a lead byte with a trail byte, and trail bytes include '[', '\',
// '|' and the ASCII letters: CP950 text is cut and scanned by character. The
// length, 1 or 2, of the character at byte `i` of `text`.
std::size_t Cp950CharLength(std::string_view text, std::size_t i);
// The longest start of `text` of at most `limit` bytes that ends between two
// characters.
std::string_view Cp950Prefix(std::string_view text, std::size_t limit);

}  // namespace parvek
