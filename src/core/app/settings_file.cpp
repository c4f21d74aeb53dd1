// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/settings_file.h"

#include <optional>

#include "core/support/cp950.h"

namespace parvek {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Big5 pairs a lead byte with a trail byte, and trail bytes include '[', ']',
// '\' and the ASCII letters: names are scanned and compared by character, not
// by byte.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size();) {
    const std::size_t n = Cp950CharLength(a, i);
    const bool same = n == 2 ? a.substr(i, 2) == b.substr(i, 2) : AsciiLower(a[i]) == AsciiLower(b[i]);
    if (!same) return false;
    i += n;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The name of a "[name]" line; nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  for (std::size_t i = 1; i < line.size(); i += Cp950CharLength(line, i)) {
    if (line[i] == ']') return Trim(line.substr(1, i - 1));
  }
  return std::nullopt;
}

// '=' is never a Big5 trail byte, so the first one found ends the key.
std::optional<std::string_view> KeyName(std::string_view line) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

// The lines of one section: its header and the lines up to the next header.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionSpan> FindSection(const ProfileText& profile, std::string_view section) {
  const auto& lines = profile.lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i]);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end])) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const ProfileText& profile, SectionSpan span, std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto name = KeyName(profile.lines[i]);
    if (name && SameName(*name, key)) return i;
  }
  return std::nullopt;
}

}  // namespace

ProfileText ParseProfile(std::string_view bytes) {
  ProfileText profile;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string_view::npos) {
      profile.lines.emplace_back(bytes.substr(i));
      break;
    }
    profile.lines.emplace_back(bytes.substr(i, end - i));
    const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    i = end + (crlf ? 2 : 1);
  }
  return profile;
}

std::string FormatProfile(const ProfileText& profile) {
  std::string bytes;
  for (const auto& line : profile.lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::string ProfileValue(const ProfileText& profile, std::string_view section, std::string_view key) {
  const auto span = FindSection(profile, section);
  if (!span) return {};
  const auto at = FindKey(profile, *span, key);
  if (!at) return {};
  const std::string_view line = profile.lines[*at];
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return std::string(value);
}

void SetProfileValue(ProfileText& profile, std::string_view section, std::string_view key,
                     std::string_view value) {
  value = value.substr(0, value.find_first_of("\r\n"));
  auto& lines = profile.lines;
  const auto span = FindSection(profile, section);
  if (!span) {
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(std::string(key) + "=" + std::string(value));
    return;
  }
  if (const auto at = FindKey(profile, *span, key)) {
    std::string& line = lines[*at];
    line.erase(line.find('=') + 1);
    line += value;
    return;
  }
  // After the section's last non-blank line, so blank lines that set the next
  // section apart stay where they are.
  std::size_t at = span->end;
  while (at > span->header + 1 && Trim(lines[at - 1]).empty()) --at;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::string(key) + "=" + std::string(value));
}

std::string CutValue(std::string_view value, std::size_t limit) {
  return std::string(Cp950Prefix(value.substr(0, value.find('\0')), limit));
}

}  // namespace parvek
