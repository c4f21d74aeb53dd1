// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Same section name the Read and Write helpers use, spelled here as it appears in the file's
// bytes.
const std::string kSection = "TesmoV3.0";
const std::string kPassCp950 = "\xB9\x4C\xC3\xF6\xA6\xA8\xA5\x5C";  // 過關成功

// Each test gets a fresh temporary folder and a settings path inside it. game_'s settingsFile
// points at that path, so LoadSettings and CountPlay use the same file as the helpers.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    path_ = (dir_ / "TesmoV3.0.tmp").string();
    game_.settingsFile = {kSection, path_};
  }

  // Binary mode and the string's full length let CR, LF and NUL bytes reach the file unchanged.
  void WriteBytes(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string FileBytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Read(const std::string& key) const { return ReadSetting(kSection, key, path_); }
  // WriteSetting reports failure with true, as the cases at 321 show. This helper inverts that, so
  // Write returns true when the value was stored.
  bool Write(const std::string& key, const std::string& value) const {
    return !WriteSetting(kSection, key, value, path_);
  }
  // Counts every entry in the folder. A result of one shows no temporary or backup file was left
  // beside the settings file.
  size_t FilesInDir() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

  TempDir temp_;
  fs::path dir_;
  std::string path_;
  TestWorld world_;
  // Declared after world_ so that world_ is already constructed when Game takes it, since members
  // are built in declaration order.
  Game game_{world_};
};

// A UTF-8 value is stored as CP950 bytes and read back as UTF-8. Lookups ignore the case of both
// the section and the key. Writing "playcount" updates the existing PlayCount line and keeps its
// spelling rather than adding a second line.
TEST_F(SettingsTest, WritesCp950WithCrLfAndReadsUtf8Back) {
  EXPECT_TRUE(Write("UserName", "過關成功"));
  EXPECT_TRUE(Write("PlayCount", "37"));
  EXPECT_TRUE(Write("playcount", "38"));
  EXPECT_EQ(FileBytes(), "[TesmoV3.0]\r\nUserName=" + kPassCp950 + "\r\nPlayCount=38\r\n");
  EXPECT_EQ(ReadSetting("TESMOV3.0", "username", path_), "過關成功");
  EXPECT_EQ(Read("PlayCount"), "38");
  EXPECT_EQ(FilesInDir(), 1u);
}

// Every case, from a missing file to a folder standing where the file should be, must yield the
// empty string rather than an error. A value that starts with NUL reads as empty because reading
// stops at the NUL.
TEST_F(SettingsTest, ReadsTheEmptyTextWhenNothingIsThere) {
  const std::pair<const char*, std::string> cases[] = {
      {"other section", "[OtherV3.0]\r\nUserName=Ann\r\n"},
      {"no such key", "[TesmoV3.0]\r\nUserMemo=hi\r\n"},
      {"empty value", "[TesmoV3.0]\r\nUserName=\r\n"},
      {"NUL first", "[TesmoV3.0]\r\nUserName=\0Ann\r\n"s},
  };
  EXPECT_EQ(Read("UserName"), "") << "no file";
  for (const auto& [what, bytes] : cases) {
    WriteBytes(bytes);
    EXPECT_EQ(Read("UserName"), "") << what;
  }
  fs::remove(path_);
  fs::create_directory(path_);
  EXPECT_EQ(Read("UserName"), "") << "a folder in the file's place";
}

// The stored text is cut before it is converted to UTF-8. That is why the limit counts file bytes,
// not the bytes returned.
TEST_F(SettingsTest, ReadsAtMost510BytesOfTheFilesText) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string(600, 'a'), std::string(510, 'a')},
      {std::string(509, 'a') + "\xB9\x4C", std::string(509, 'a')},
      {"ab\0cd"s, "ab"},
  };
  for (const auto& [stored, expected] : cases) {
    WriteBytes("[TesmoV3.0]\r\nUserMemo=" + stored + "\r\n");
    EXPECT_EQ(Read("UserMemo"), expected);
  }
  // The cut counts CP950 bytes: 255 characters, three UTF-8 bytes each.
  std::string stored, expected;
  for (int i = 0; i < 70; ++i) stored += kPassCp950;
  // 70 copies of the four-character kPassCp950 make 560 bytes. The first 510 bytes hold 255
  // characters, that is 63 full groups of four (252 characters) and then three more.
  for (int i = 0; i < 255 / 4; ++i) expected += "過關成功";
  expected += "過關成";
  WriteBytes("[TesmoV3.0]\r\nUserMemo=" + stored + "\r\n");
  EXPECT_EQ(Read("UserMemo"), expected);
}

// Makes a file that would grow past `bytes` fail to write, as a full disk does.
class FileSizeLimit {
 public:
  // Only the soft limit changes; the hard limit copied from saved_ stays, so the destructor can
  // raise the soft limit back. Ignoring SIGXFSZ makes a write past the limit fail with an error
  // instead of ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit and then the old signal disposition, so later file writes in the run are
  // not capped.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, handler_);
  }

 private:
  rlimit saved_{};
  // The SIGXFSZ disposition that was in place before the constructor ran.
  sighandler_t handler_;
};

// The new file with a 400-byte value cannot fit under 256 bytes, so the write fails. The old file
// must still hold exactly its old bytes, and nothing else may be left in the folder.
TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string old = "[TesmoV3.0]\r\nUserName=Ann\r\n";
  WriteBytes(old);
  bool written;
  {
    FileSizeLimit limit(256);
    written = Write("UserMemo", std::string(400, 'm'));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(FileBytes(), old);
  EXPECT_EQ(FilesInDir(), 1u) << "the temporary file is removed";
}

// A parent folder that is missing, or a parent that is a plain file, both make WriteSetting report
// failure. A folder standing at the file's own path also fails. That folder and its contents must
// still be there afterward, so the writer does not clear the way by deleting it.
TEST_F(SettingsTest, WritesToAPlaceThatCannotHoldTheFileFail) {
  std::ofstream(dir_ / "plain") << "a file, not a folder";
  const fs::path places[] = {dir_ / "missing" / "TesmoV3.0.tmp", dir_ / "plain" / "TesmoV3.0.tmp"};
  for (const auto& place : places) EXPECT_TRUE(WriteSetting(kSection, "UserName", "Ann", place)) << place;

  fs::remove(path_);
  fs::create_directories(fs::path(path_) / "inside");
  EXPECT_FALSE(Write("UserName", "Ann"));
  EXPECT_TRUE(fs::is_directory(fs::path(path_) / "inside")) << "a folder in the file's place stays";
}

// Each kind of unreadable file must read as "no value", then accept a write, then read that write
// back. So the write has to replace any content it cannot parse. A header without ']' opens no
// section, so the UserName line after it does not count.
TEST_F(SettingsTest, GarbageFilesNeverStopReadingOrWriting) {
  std::string noise;
  uint32_t x = 12345;
  for (int i = 0; i < 65536; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so this fixed-seed recurrence gives the same 64 KiB
    // of bytes on every run. Its top byte is the one kept.
    x = x * 1103515245 + 12345;
    noise += static_cast<char>(x >> 24);
  }
  const std::pair<const char*, std::string> cases[] = {
      {"noise", noise},
      {"one huge line", "[TesmoV3.0]" + std::string(4 << 20, 'x')},
      {"lone CRs", std::string(100000, '\r')},
      {"NULs", std::string(100000, '\0')},
      {"lead bytes only", std::string(100000, '\x81')},
      {"open header", "[TesmoV3.0\r\nUserName=Bo\r\n"},
  };
  for (const auto& [what, bytes] : cases) {
    WriteBytes(bytes);
    EXPECT_EQ(Read("UserName"), "") << what;
    EXPECT_TRUE(Write("UserName", "Ann")) << what;
    EXPECT_EQ(Read("UserName"), "Ann") << what;
  }
  // A 1 MiB value with no line end still reads as its first 510 bytes.
  WriteBytes("[TesmoV3.0]\r\nUserMemo=" + std::string(1 << 20, 'x'));
  EXPECT_EQ(Read("UserMemo"), std::string(510, 'x')) << "a value without a line end";
}

// No file has been written, so every field shows the value LoadSettings falls back on.
TEST_F(SettingsTest, WithoutAFileEverySettingTakesItsDefault) {
  LoadSettings(game_);
  const ScoreRecord& p1 = game_.player1;
  const ScoreRecord& p2 = game_.player2;
  EXPECT_EQ(p1.name, "Player");
  EXPECT_EQ(p1.gender, "noChoose");
  EXPECT_EQ(p1.ageCode, "0");
  EXPECT_EQ(p1.email, "");
  EXPECT_EQ(p1.memo, "");
  EXPECT_EQ(p2.name, "Player2");
  EXPECT_EQ(p2.gender, "noChoose");
  EXPECT_EQ(p2.ageCode, "0");
  const Settings& s = game_.settings;
  EXPECT_EQ(s.advance, 0);
  EXPECT_FALSE(s.testMode);
  EXPECT_EQ(s.playCount, 0);
  EXPECT_TRUE(s.music);
  EXPECT_TRUE(s.sound);
}

// Only keys under TesmoV3.0 count, so the UserName and Advance under OtherV3.0 are ignored.
// Music=0 and Sound=0 turn those options off, and Test=1 turns test mode on.
TEST_F(SettingsTest, LoadsEveryKeyOfItsOwnSection) {
  WriteBytes(
      "[OtherV3.0]\r\nUserName=Not me\r\nAdvance=3\r\n"
      "[TesmoV3.0]\r\nUserName=" + kPassCp950 + "\r\nUserType=female\r\nUserAge=26\r\nUserEmail=a@b.tw\r\n"
      "UserMemo=hi\r\nUserName2=Bo\r\nUserType2=male\r\nUserAge2=41\r\nUserEmail2=c@d.tw\r\nUserMemo2=yo\r\n"
      "Advance=2\r\nTest=1\r\nPlayCount=37\r\nMusic=0\r\nSound=0\r\n");
  LoadSettings(game_);
  const ScoreRecord& p1 = game_.player1;
  const ScoreRecord& p2 = game_.player2;
  EXPECT_EQ(p1.name, "過關成功");
  EXPECT_EQ(p1.gender, "female");
  EXPECT_EQ(p1.ageCode, "26");
  EXPECT_EQ(p1.email, "a@b.tw");
  EXPECT_EQ(p1.memo, "hi");
  EXPECT_EQ(p2.name, "Bo");
  EXPECT_EQ(p2.gender, "male");
  EXPECT_EQ(p2.ageCode, "41");
  EXPECT_EQ(p2.email, "c@d.tw");
  EXPECT_EQ(p2.memo, "yo");
  const Settings& s = game_.settings;
  EXPECT_EQ(s.advance, 2);
  EXPECT_TRUE(s.testMode);
  EXPECT_EQ(s.playCount, 37);
  EXPECT_FALSE(s.music);
  EXPECT_FALSE(s.sound);
  // A file of the old program has no leaderboard server: none is set.
  EXPECT_EQ(s.leaderboardUrl, "");

  // Writing the leaderboard key directly and loading again shows that LoadSettings reads that key
  // from the file.
  WriteSetting("TesmoV3.0", kLeaderboardUrlKey, "http://192.0.2.7:8080", path_);
  LoadSettings(game_);
  EXPECT_EQ(game_.settings.leaderboardUrl, "http://192.0.2.7:8080");
}

// A blank value, blanks only, or a pair of quotes with nothing between them all count as empty
// text. Each of these gives the key's default.
TEST_F(SettingsTest, EmptyTextTakesTheDefault) {
  for (const char* value : {"", "   ", "\"\""}) {
    WriteBytes("[TesmoV3.0]\r\nUserName=" + std::string(value) + "\r\nUserEmail2=" + value + "\r\n");
    LoadSettings(game_);
    EXPECT_EQ(game_.player1.name, "Player") << '[' << value << ']';
    EXPECT_EQ(game_.player2.email, "") << '[' << value << ']';
  }
}

// Numbers allow blanks around them and a leading '+', and halves round to even: 2.5 gives 2 and
// 3.5 gives 4. Trailing text, exponents, hex, and anything outside int16_t give the default of 1.
// That includes 32767.5, which rounds to 32768.
TEST_F(SettingsTest, NumbersRoundHalvesToEvenAndFallBackToTheDefault) {
  const std::pair<const char*, int16_t> cases[] = {
      {"0", 0},          {"2.5", 2},         {"3.5", 4},      {" -7 ", -7},     {"+3", 3},
      {"0.49", 0},       {"32767", 32767},   {"-32768", -32768},
      {"abc", 1},        {"", 1},            {"2x", 1},       {"1e3", 1},       {"0x10", 1},
      {"32768", 1},      {"-32769", 1},      {"32767.5", 1},  {"99999999999999999999", 1},
  };
  for (const auto& [text, expected] : cases) {
    WriteBytes("[TesmoV3.0]\r\nMusic=" + std::string(text) + "\r\n");
    EXPECT_EQ(ReadNumberSetting(game_.settingsFile, "Music", 1), expected) << "Music=" << text;
    LoadSettings(game_);
    // Music ends up on only when the number read is exactly 1. So values such as 0, 2 or -7 all
    // turn it off.
    EXPECT_EQ(game_.settings.music, expected == 1) << "Music=" << text;
  }
}

// Each call adds one and rewrites the file: 41 becomes 42 and then 43. The PlayCount line is
// updated in place and the Sound line is kept in its position.
TEST_F(SettingsTest, CountPlayWritesEachNewCount) {
  WriteBytes("[TesmoV3.0]\r\nPlayCount=41\r\nSound=0\r\n");
  LoadSettings(game_);
  CountPlay(game_);
  CountPlay(game_);
  EXPECT_EQ(game_.settings.playCount, 43);
  EXPECT_EQ(FileBytes(), "[TesmoV3.0]\r\nPlayCount=43\r\nSound=0\r\n");
}

// The server is stored in memory and also written as a LeaderboardUrl line after the section's
// last key. Setting it to empty writes an empty value, which reads back as empty.
TEST_F(SettingsTest, TheLeaderboardServerSetIsKeptAndWritten) {
  WriteBytes("[TesmoV3.0]\r\nPlayCount=41\r\n");
  SetLeaderboardServer(game_, "http://192.0.2.7:8080");
  EXPECT_EQ(game_.settings.leaderboardUrl, "http://192.0.2.7:8080");
  EXPECT_EQ(FileBytes(), "[TesmoV3.0]\r\nPlayCount=41\r\nLeaderboardUrl=http://192.0.2.7:8080\r\n");
  SetLeaderboardServer(game_, "");
  EXPECT_EQ(game_.settings.leaderboardUrl, "");
  EXPECT_EQ(Read("LeaderboardUrl"), "");
}

// The count saturates at the int16_t maximum: 32766 becomes 32767 and then stays there through the
// other two calls. The file holds the same number.
TEST_F(SettingsTest, CountPlayStopsAtTheLargestCount) {
  game_.settings.playCount = 32766;
  for (int i = 0; i < 3; ++i) CountPlay(game_);
  EXPECT_EQ(game_.settings.playCount, 32767);
  EXPECT_EQ(Read("PlayCount"), "32767");
}

// The file's folder does not exist, so the write fails. The in-memory count still goes up from 0
// to 1.
TEST_F(SettingsTest, CountPlayKeepsTheCountWhenTheWriteFails) {
  game_.settingsFile.path = (dir_ / "missing" / "TesmoV3.0.tmp").string();
  CountPlay(game_);
  EXPECT_EQ(game_.settings.playCount, 1);
}

}  // namespace
}  // namespace parvek
