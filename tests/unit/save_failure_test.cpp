// SPDX-License-Identifier: GPL-3.0-or-later
// A save that fails is told once, with the folder and the reason; the game
// goes on with what it holds in memory.
#include "core/app/save_failure.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/settings.h"
#include "core/game.h"
#include "core/scores/name_entry.h"
#include "core/scores/score_file.h"
#include "harness/temp_dir.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

namespace fs = std::filesystem;

// Checks how a failed save is reported. SaveFailedText must put the data folder, a reason chosen
// by the error code, and a note that play goes on into one message. In the fixture, the data
// folder is removed after setup, so every save fails. A failed save shows one message box. Later
// failures stay silent while in-memory values such as the new high score and the play count still
// change. A save that works in between lets the next failure show a box again.
TEST(SaveFailedTextTest, NamesTheFolderAndTheReason) {
  const struct {
    std::errc why;
    const char* reason;
  } cases[] = {
      {std::errc::read_only_file_system, "唯讀"},
      {std::errc::no_space_on_device, "磁碟空間已滿"},
      {std::errc::permission_denied, "權限"},
      {std::errc::no_such_file_or_directory, "找不到這個資料夾"},
      {std::errc::io_error, "無法寫入"},
  };
  // Each error code must pick its own reason text, while the folder and the closing note appear
  // whatever the code.
  for (const auto& c : cases) {
    const std::string text = SaveFailedText(Texts{}, "/home/ann/.local/share/parvek", std::make_error_code(c.why));
    EXPECT_NE(text.find("/home/ann/.local/share/parvek"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_NE(text.find("遊戲照常進行"), std::string::npos) << text;
  }
}

// The data folder goes away under the running game: every save fails.
class SaveFailureTest : public ::testing::Test {
 protected:
  // Order matters: the files are pointed into the folder and the tables are reset while it still
  // exists, so the reset writes without a box. The folder is removed only after that, so every
  // later save fails.
  void SetUp() override {
    folder_ = temp_.path() / "data";
    fs::create_directory(folder_);
    game_.settingsFile = {"TesmoV3.0", (folder_ / "TesmoV3.0.tmp").string()};
    game_.scoreFile.path = (folder_ / "TesmoV3.0.hst").string();
    ResetScoreTables(game_);
    ASSERT_TRUE(world_.boxes.empty());
    fs::remove_all(folder_);
  }
  void EnterHighScore() {
    game_.session.difficulty = Difficulty::Easy;
    game_.score() = 12345;
    // ConfirmNameEntry stores the entry and saves the score file; with the folder gone, that save
    // fails and raises the first box.
    ConfirmNameEntry(game_, NameEntryForm{"Ann", GenderOption::None, -1, "", ""});
  }

  TempDir temp_;
  fs::path folder_;
  TestWorld world_;
  Game game_{world_};
};

TEST_F(SaveFailureTest, AFailedSaveIsToldOnceAndTheGameKeepsItsValues) {
  EnterHighScore();
  ASSERT_EQ(world_.boxes.size(), 1u);
  EXPECT_NE(world_.boxes[0].text.find(folder_.string()), std::string::npos) << world_.boxes[0].text;
  EXPECT_EQ(world_.boxes[0].title, "Parvek");
  EXPECT_EQ(world_.boxes[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(game_.scoreTables[0][0].name, "Ann");
  EXPECT_EQ(game_.player1.name, "Ann");

  // This second failing save, of the settings this time, still raises playCount in memory but adds
  // no box.
  CountPlay(game_);
  EXPECT_EQ(game_.settings.playCount, 1);
  EXPECT_EQ(world_.boxes.size(), 1u);
}

TEST_F(SaveFailureTest, AFailureAfterASaveThatWorkedIsToldAgain) {
  CountPlay(game_);
  ASSERT_EQ(world_.boxes.size(), 1u);
  fs::create_directory(folder_);
  // With the folder back, this save works and writes PlayCount 2, so the count went on climbing in
  // memory through the earlier failure.
  CountPlay(game_);
  EXPECT_EQ(ReadSetting("TesmoV3.0", "PlayCount", game_.settingsFile.path), "2");
  fs::remove_all(folder_);
  // A true result from SaveScoreFile marks a failure; because a save worked in between, this
  // failure is told with a second box.
  EXPECT_TRUE(SaveScoreFile(game_));
  EXPECT_EQ(world_.boxes.size(), 2u);
}

}  // namespace
}  // namespace parvek
