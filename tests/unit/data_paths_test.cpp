// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/data_paths.h"

#include <gtest/gtest.h>

#include "harness/temp_dir.h"
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace parvek {
namespace {

namespace fs = std::filesystem;

// Only the last dot of the file name counts: the dot in parvek.d belongs to a folder and stays,
// and game.tar.gz loses just .gz before V3.0 is added.
TEST(BaseNameTest, DropsTheFileNamesExtensionAndAddsTheVersion) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/games/Tesmo", "TesmoV3.0"},
      {"Tesmo.exe", "TesmoV3.0"},
      {"/opt/parvek.d/Kaisen", "KaisenV3.0"},
      {"./bin/game.tar.gz", "game.tarV3.0"},
  };
  for (const auto& [path, base] : cases) EXPECT_EQ(BaseName(path), base) << path;
}

// A name missing from the map gives nullopt, so a case can tell an unset variable from one set to
// the empty string.
EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

struct LocationCase {
  const char* what;
  std::optional<std::string> dataDirOverride;
  std::map<std::string, std::string> environment;
  const char* dataDir;
  const char* tempDir;
};

// The data folder comes from a non-empty override, else an absolute XDG_DATA_HOME plus parvek,
// else HOME plus .local/share/parvek, else the relative parvek; a trailing slash is dropped. The
// temporary folder is a non-empty TMPDIR, else /tmp/, and always ends in a slash.
TEST(LocateFilesTest, ChoosesFoldersFromOverrideThenEnvironment) {
  const LocationCase cases[] = {
      {"override wins", "/srv/games/", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/a"}}, "/srv/games", "/tmp/"},
      {"XDG data home", std::nullopt, {{"XDG_DATA_HOME", "/x/"}, {"HOME", "/home/a"}}, "/x/parvek", "/tmp/"},
      {"empty XDG", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}}, "/home/a/.local/share/parvek",
       "/tmp/"},
      {"relative XDG", std::nullopt, {{"XDG_DATA_HOME", "x"}, {"HOME", "/home/a"}},
       "/home/a/.local/share/parvek", "/tmp/"},
      {"empty override", "", {{"HOME", "/home/a"}}, "/home/a/.local/share/parvek", "/tmp/"},
      {"no home", std::nullopt, {}, "parvek", "/tmp/"},
      {"TMPDIR gains its '/'", "/d", {{"TMPDIR", "/var/tmp"}}, "/d", "/var/tmp/"},
      {"TMPDIR with its '/'", "/d", {{"TMPDIR", "/var/tmp/"}}, "/d", "/var/tmp/"},
      {"empty TMPDIR", "/d", {{"TMPDIR", ""}}, "/d", "/tmp/"},
  };
  for (const auto& c : cases) {
    const FileLocations l = LocateFiles("/usr/games/Tesmo", c.dataDirOverride, FakeEnvironment(c.environment));
    EXPECT_EQ(l.dataDir, c.dataDir) << c.what;
    EXPECT_EQ(l.tempDir, c.tempDir) << c.what;
  }
}

// The base name names both files, so Kaisen.x86_64 gets KaisenV3.0.hst and KaisenV3.0.tmp.
TEST(LocateFilesTest, AnotherExecutableNameGetsFilesOfItsOwn) {
  const FileLocations l = LocateFiles("/opt/bin/Kaisen.x86_64", std::nullopt, FakeEnvironment({{"HOME", "/h"}}));
  EXPECT_EQ(l.baseName, "KaisenV3.0");
  EXPECT_EQ(l.scoreFilePath, "/h/.local/share/parvek/KaisenV3.0.hst");
  EXPECT_EQ(l.settingsFilePath, "/h/.local/share/parvek/KaisenV3.0.tmp");
}

class CreateDataDirTest : public ::testing::Test {
 protected:
  FileLocations At(const fs::path& dir) const {
    FileLocations l;
    l.dataDir = dir.string();
    return l;
  }

  TempDir temp_;
  // Bound to temp_, which is declared first and so is already built when this reference is set.
  const fs::path& root_ = temp_.path();
};

TEST_F(CreateDataDirTest, CreatesMissingFoldersAndAcceptsExistingOnes) {
  const fs::path dir = root_ / "share" / "parvek";
  // False means success here: both missing folders are made, and a folder that already exists is
  // accepted as well.
  EXPECT_FALSE(CreateDataDir(At(dir)));
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_FALSE(CreateDataDir(At(dir)));
}

TEST_F(CreateDataDirTest, ReportsAFileInTheWayWithoutThrowing) {
  std::ofstream(root_ / "share") << "not a folder";
  // True, with no exception, whether the path itself is the file or a folder above it is.
  EXPECT_TRUE(CreateDataDir(At(root_ / "share")));
  EXPECT_TRUE(CreateDataDir(At(root_ / "share" / "parvek")));
}

}  // namespace
}  // namespace parvek
