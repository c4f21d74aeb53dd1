#pragma once
// Text is UTF-8 inside the program and CP950 (Big5) in files and on the wire.
#include <string>
#include <string_view>

namespace parvek {

// Characters that CP950 cannot hold become '?'.
std::string Utf8ToCp950(std::string_view utf8);
// Byte sequences that are not CP950 become U+FFFD.
std::string Cp950ToUtf8(std::string_view cp950);

}  // namespace parvek
