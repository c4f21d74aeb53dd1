// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's text format, apart from any file: "[Section]" headers
// and "key=value" lines in CP950 bytes, CR LF line ends. Section and key names
// match without regard to ASCII case, and the first of two equal sections, or
// of two equal keys in a section, is the one used. Lines of any other kind are
// kept as they are.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace parvek {

// The file's lines without their line ends.
struct ProfileText {
  std::vector<std::string> lines;
};

// Splits bytes at CR LF, LF or a lone CR. Any bytes at all are accepted.
ProfileText ParseProfile(std::string_view bytes);
// Every line followed by CR LF.
std::string FormatProfile(const ProfileText& profile);

// The value of `key` in `section` with surrounding blanks and one pair of
// enclosing double quotes removed; the empty text when either is missing.
std::string ProfileValue(const ProfileText& profile, std::string_view section, std::string_view key);

// Replaces the value of an existing key in place, or adds the key at the end
// of its section, adding the section at the end when it is missing. Only the
// value's first line is written, so a value can never add lines of its own.
void SetProfileValue(ProfileText& profile, std::string_view section, std::string_view key,
                     std::string_view value);

// The text before the first NUL, cut to at most `limit` bytes; a two-byte
// character that would not fit whole is left out.
std::string CutValue(std::string_view value, std::size_t limit);

}  // namespace parvek
