// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/data_paths.h"

#include <cstdlib>
#include <filesystem>

namespace parvek {
namespace {

// Appended by BaseName: the executable "Tesmo" gives "TesmoV3.0".
constexpr int kVersionMajor = 3;
constexpr int kVersionMinor = 0;

// A variable set to the empty string counts as unset, so an empty HOME or TMPDIR falls through to
// the next choice.
std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const std::string& name) {
  auto value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// A lone "/" is kept: "/home/u//" becomes "/home/u", while "/" stays "/".
std::string WithoutTrailingSlashes(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string DataDir(const std::optional<std::string>& dataDirOverride, const EnvironmentLookup& environment) {
  // An empty override is treated like none and falls through to the environment.
  if (dataDirOverride && !dataDirOverride->empty()) return WithoutTrailingSlashes(*dataDirOverride);
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
  const auto xdg = NonEmpty(environment, "XDG_DATA_HOME");
  // XDG_DATA_HOME "/x/" gives "/x/parvek"; a relative value such as "x" is skipped.
  if (xdg && xdg->front() == '/') return WithoutTrailingSlashes(*xdg) + "/parvek";
  // Without a home folder the files go beside the working directory.
  const auto home = NonEmpty(environment, "HOME");
  return home ? WithoutTrailingSlashes(*home) + "/.local/share/parvek" : "parvek";
}

std::string TempDir(const EnvironmentLookup& environment) {
  // Never empty here, so back() is defined: TMPDIR "/var/tmp" gives "/var/tmp/".
  std::string dir = NonEmpty(environment, "TMPDIR").value_or("/tmp/");
  if (dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string BaseName(std::string_view executablePath) {
  // stem() drops the part after the file name's last '.', keeping a leading dot.
  const std::string stem = std::filesystem::path(executablePath).stem().string();
  return stem + "V" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
}

FileLocations LocateFiles(std::string_view executablePath, const std::optional<std::string>& dataDirOverride,
                          const EnvironmentLookup& environment) {
  FileLocations l;
  l.baseName = BaseName(executablePath);
  l.dataDir = DataDir(dataDirOverride, environment);
  l.tempDir = TempDir(environment);
  l.scoreFilePath = l.dataDir + "/" + l.baseName + ".hst";
  l.settingsFilePath = l.dataDir + "/" + l.baseName + ".tmp";
  return l;
}

std::error_code CreateDataDir(const FileLocations& locations) {
  std::error_code error;
  // A folder that already exists is no error, so the returned code is then empty.
  std::filesystem::create_directories(locations.dataDir, error);
  return error;
}

}  // namespace parvek
