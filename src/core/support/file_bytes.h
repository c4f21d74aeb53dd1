// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace parvek {

// The file's bytes; the empty text when there is no file; nothing when it
// exists but cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Writes a new file beside `path` and renames it over the old one, so the
// file on disk is always either the old one or the new one, whole. When any
// step fails it leaves the old file and returns why (a read-only or full
// folder, say); no error when the file was replaced.
std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes);

}  // namespace parvek
