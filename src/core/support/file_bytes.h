#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <optional>
#include <string>
#include <string_view>

namespace parvek {

// The file's bytes; the empty text when there is no file; nothing when it
// exists but cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Writes a new file beside `path` and renames it over the old one, so the
// file on disk is always either the old one or the new one, whole. Returns
// false (and leaves the old file) when any step fails.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes);

}  // namespace parvek
