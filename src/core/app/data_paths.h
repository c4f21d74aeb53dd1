// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its files: a per-user data folder holds the settings
// and score files, named after the executable so that a copy under another
// name keeps files of its own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace parvek {

struct FileLocations {
  std::string baseName;  // "TesmoV3.0" for the executable Tesmo
  std::string dataDir;   // without a trailing '/'
  std::string tempDir;   // with its trailing '/'
  std::string scoreFilePath;
  std::string settingsFilePath;
};

// The value of an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Looks up the environment of this process.
std::optional<std::string> ProcessEnvironment(const std::string& name);

// The executable's file name without its extension, then the version: "V3.0".
std::string BaseName(std::string_view executablePath);

// The data folder is `dataDirOverride` when given, else $XDG_DATA_HOME/parvek,
// else $HOME/.local/share/parvek; the temporary folder is $TMPDIR, else /tmp/.
FileLocations LocateFiles(std::string_view executablePath, const std::optional<std::string>& dataDirOverride,
                          const EnvironmentLookup& environment);

// Creates the data folder and its parents where missing; the error, if any.
std::error_code CreateDataDir(const FileLocations& locations);

}  // namespace parvek
