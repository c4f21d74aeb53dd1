// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/leaderboard_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrlQuery>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/replay/replay_folder.h"
#include "core/replay/score_replays.h"
#include "core/scores/score_record_codec.h"
#include "harness/temp_dir.h"
#include "scores_ui/support/score_window_fixture.h"

namespace parvek {
namespace {

using namespace std::string_literals;

// Each test starts from three easy entries and one hard entry written to the score file. Player1
// and the play count are set only after that write, and the upload test finds player1's age code
// "41" in what is sent, not the table entry's "18".
class LeaderboardDialogTest : public ScoreWindowTest {
 protected:
  void SetUp() override {
    ScoreWindowTest::SetUp();
    // Records are given by position: the ninth field is the level shown in the Lv column and the
    // tenth the game type text. 37.5 checks that a fractional score keeps its decimals, while
    // 12345 shows none.
    game_.scoreTables[0][0] = {"王小明", 12345, "male", "18", "", "", 0, 0, 10, "單人"};
    game_.scoreTables[0][1] = {"Ann", 37.5f, "female", "26", "", "", 0, 0, 3, "雙人合作"};
    game_.scoreTables[0][2] = {"Bob", 20, "noChoose", "0", "", "", 0, 0, 1, "雙人連線"};
    game_.scoreTables[2][0] = {"Hard one", 999, "male", "41", "", "", 0, 0, 11, "單人"};
    SaveScoreFile(game_);
    game_.player1 = {"王小明", 12345, "male", "41", "m@x.tw", "讚", 0, 0, 10, "單人"};
    game_.settings.playCount = 31;
  }

  // The texts of the five columns of top-level row i; i must name a row the list holds.
  static QStringList Row(QTreeWidget* list, int i) {
    QStringList texts;
    for (int c = 0; c < 5; ++c) texts << list->topLevelItem(i)->text(c);
    return texts;
  }
  static QTreeWidget* List(QWidget& d) { return Find<QTreeWidget>(d, "lvwScore"); }
  // Setting the index alone does not emit activated, which Qt sends only for user choices. The
  // signal is emitted by hand so the dialog switches its list as a pick in the combo would.
  static void Choose(QWidget& d, int item) {
    auto* combo = Find<QComboBox>(d, "cboDiff");
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }
};

TEST_F(LeaderboardDialogTest, EveryControlAtItsPlace) {
  LeaderboardDialog d(game_, online_);
  EXPECT_EQ(d.windowTitle(), "Parvek3 排行榜");
  EXPECT_EQ(d.width(), 453);
  // 344 + 33: the bottom buttons sit at y 344 and are 33 high, so a shorter dialog would cut them
  // off.
  EXPECT_GE(d.height(), 344 + 33) << "the bottom buttons show whole";
  EXPECT_EQ(d.palette().color(QPalette::Window), QColor(192, 192, 255));
  EXPECT_TRUE(d.font().families().contains("新細明體"));

  const std::tuple<const char*, QRect, QString> places[] = {
      {"cmdClearScore", {328, 16, 100, 33}, "清除所有分數(&D)"},
      {"cmdUpdateScore", {80, 344, 116, 33}, "上傳現在的分數(&U)"},
      {"cmdClose", {248, 344, 116, 33}, "關閉(&C)"},
      {"cmdPlayAgain", {344, 344, 100, 33}, "再玩一次(&A)"},
      {"cmdReplay", {200, 16, 100, 33}, "重播(&R)"},
  };
  for (const auto& [name, rect, caption] : places) {
    auto* button = Find<QPushButton>(d, name);
    EXPECT_EQ(button->geometry(), rect) << name;
    EXPECT_EQ(button->text(), caption) << name;
    EXPECT_EQ(button->font().pointSize(), 9) << name;
  }
  // Built from only the game and the online settings, the dialog keeps the play-again button
  // hidden.
  EXPECT_TRUE(Find<QPushButton>(d, "cmdPlayAgain")->isHidden());

  auto* combo = Find<QComboBox>(d, "cboDiff");
  EXPECT_EQ(combo->geometry().topLeft(), QPoint(40, 16));
  EXPECT_EQ(combo->width(), 121);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(QStringList({combo->itemText(0), combo->itemText(1), combo->itemText(2)}),
            QStringList({"Easy", "Normal", "Hard"}));

  QTreeWidget* list = List(d);
  EXPECT_EQ(list->geometry(), QRect(24, 56, 417, 273));
  const QStringList headers = {"", "Score", "Name", "Lv", "Type"};
  // The five widths add up to 410, inside the list's width of 417.
  const int widths[] = {33, 100, 140, 37, 100};
  ASSERT_EQ(list->columnCount(), 5);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(list->headerItem()->text(c), headers[c]);
    EXPECT_EQ(list->columnWidth(c), widths[c]);
  }
}

// Each table shows ten places, with empty ones showing only their rank. The easy table has three
// entries, so rows 4 to 10 are blank after the number.
TEST_F(LeaderboardDialogTest, TenRowsWithTheFirstBoldAndRed) {
  LeaderboardDialog d(game_, online_);
  QTreeWidget* list = List(d);
  ASSERT_EQ(list->topLevelItemCount(), 10);
  EXPECT_EQ(Row(list, 0), QStringList({"1", "12345", "王小明", "10", "單人"}));
  EXPECT_EQ(Row(list, 1), QStringList({"2", "37.5", "Ann", "3", "雙人合作"}));
  EXPECT_EQ(Row(list, 2), QStringList({"3", "20", "Bob", "1", "雙人連線"}));
  for (int i = 3; i < 10; ++i) EXPECT_EQ(Row(list, i), QStringList({QString::number(i + 1), "", "", "", ""}));
  // The first row is bold and red in every column, while the second row's rank is not bold.
  for (int c = 0; c < 5; ++c) {
    EXPECT_TRUE(list->topLevelItem(0)->font(c).bold()) << c;
    EXPECT_EQ(list->topLevelItem(0)->foreground(c).color(), QColor(255, 0, 0)) << c;
  }
  EXPECT_FALSE(list->topLevelItem(1)->font(0).bold());

  // The normal table holds no entries, yet its first place keeps the bold red look.
  Choose(d, 1);
  ASSERT_EQ(list->topLevelItemCount(), 10);
  EXPECT_EQ(Row(list, 0), QStringList({"1", "", "", "", ""}));
  EXPECT_TRUE(list->topLevelItem(0)->font(0).bold()) << "even an empty first place";
  EXPECT_EQ(list->topLevelItem(0)->foreground(0).color(), QColor(255, 0, 0));
}

// The replay button is enabled only for the table and place linked to a kept replay, with no game
// running and a replays folder given. Clicking it then accepts the dialog with that replay's path.
TEST_F(LeaderboardDialogTest, AnEntryWithAReplayOffersItWhileNoGameRuns) {
  const TempDir data;
  const std::string folder = ReplayFolder(data.path().string());
  // Field by field: GCC's -O3 takes the nested designated string for one
  // that may be left uninitialised.
  Replay annsGame;
  annsGame.header.programVersion = "3.0";
  annsGame.header.score = 37.5f;
  annsGame.header.level = 3;
  annsGame.header.date = 1'780'000'000;
  annsGame.journal = "entries";
  std::string annsReplay;
  // Links Ann's replay to easy place two; a false result means the replay was kept, and annsReplay
  // receives its path.
  ASSERT_FALSE(KeepGameReplay(folder, annsGame, game_.scoreTables, game_.scoreTables[0][1], annsReplay));
  // The same record in another table is another entry.
  game_.scoreTables[1][1] = game_.scoreTables[0][1];
  const struct {
    const char* what;
    std::string folder;
    bool gameRunning;
    int table, place;
    bool offered;
  } cases[] = {
      {"the entry of the replay", folder, false, 0, 1, true},
      {"another entry", folder, false, 0, 0, false},
      {"an empty place", folder, false, 0, 5, false},
      {"the same record in another table", folder, false, 1, 1, false},
      {"while a game runs", folder, true, 0, 1, false},
      {"without a replays folder", "", false, 0, 1, false},
  };
  for (const auto& c : cases) {
    game_.gameRunning = c.gameRunning;
    LeaderboardDialog d(game_, online_, nullptr, c.folder);
    Choose(d, c.table);
    List(d)->setCurrentItem(List(d)->topLevelItem(c.place));
    auto* replay = Find<QPushButton>(d, "cmdReplay");
    EXPECT_EQ(replay->isEnabled(), c.offered) << c.what;
    // QAbstractButton::click does nothing on a disabled button, so the refused cases leave the
    // result at Rejected and chosenReplay empty.
    replay->click();
    EXPECT_EQ(d.result(), c.offered ? QDialog::Accepted : QDialog::Rejected) << c.what;
    EXPECT_EQ(d.chosenReplay(), c.offered ? annsReplay : "") << c.what;
  }
}

// The difficulty index picks the starting combo item; 7 is outside the three items and falls back
// to Easy at item 0.
TEST_F(LeaderboardDialogTest, OpensOnTheGamesDifficulty) {
  const std::pair<int16_t, int> cases[] = {{2, 2}, {1, 1}, {7, 0}};
  for (const auto& [index, item] : cases) {
    game_.session.difficulty = static_cast<Difficulty>(index);
    LeaderboardDialog d(game_, online_);
    EXPECT_EQ(Find<QComboBox>(d, "cboDiff")->currentIndex(), item) << index;
  }
  // Opening on Hard shows the hard table's rows too, not only the combo item.
  game_.session.difficulty = Difficulty::Hard;
  LeaderboardDialog d(game_, online_);
  EXPECT_EQ(Row(List(d), 0)[2], "Hard one");
}

// Building the dialog takes the upload offer: upload is enabled and clear disabled only while
// scoreQualified is true, and the flag is false afterwards.
TEST_F(LeaderboardDialogTest, UploadOnlyRightAfterAQualifyingGameClearOnlyOtherwise) {
  LeaderboardDialog fromMenu(game_, online_);
  EXPECT_FALSE(Find<QPushButton>(fromMenu, "cmdUpdateScore")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(fromMenu, "cmdClearScore")->isEnabled());

  game_.scoreQualified = true;
  LeaderboardDialog afterGame(game_, online_);
  EXPECT_TRUE(Find<QPushButton>(afterGame, "cmdUpdateScore")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(afterGame, "cmdClearScore")->isEnabled());
  EXPECT_FALSE(game_.scoreQualified);
}

// Cancel leaves the score file byte for byte and the list as it was; Ok empties every shown place
// and rewrites the file.
TEST_F(LeaderboardDialogTest, ClearingAsksWithCancelAsTheDefault) {
  const std::string before = FileBytes(game_.scoreFile.path);
  LeaderboardDialog d(game_, online_);
  d.show();
  answers_.ExpectBox([](QMessageBox* box) {
    const BoxSeen seen = Seen(box);
    EXPECT_EQ(seen.title, "警告！清除成績記錄");
    EXPECT_EQ(seen.text, "警告！此功能將清除 所有難度 的成績記錄,確定要清除嗎?");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_EQ(seen.defaultButton, box->button(QMessageBox::Cancel));
    ModalAnswers::Press(box->button(QMessageBox::Cancel));
  });
  QTest::mouseClick(Find<QPushButton>(d, "cmdClearScore"), Qt::LeftButton);
  EXPECT_EQ(FileBytes(game_.scoreFile.path), before);
  EXPECT_EQ(Row(List(d), 0)[2], "王小明");

  answers_.ExpectBox([](QMessageBox* box) { ModalAnswers::Press(box->button(QMessageBox::Ok)); });
  QTest::mouseClick(Find<QPushButton>(d, "cmdClearScore"), Qt::LeftButton);
  EXPECT_EQ(Row(List(d), 0), QStringList({"1", "", "", "", ""}));
  // Clearing resets score and name but keeps other fields: the first easy record still holds age
  // code "18" and level 10.
  const ScoreRecord cleared = DecodeScoreTables(FileBytes(game_.scoreFile.path)).tables[0][0];
  EXPECT_EQ(cleared.score, 0);
  EXPECT_EQ(cleared.name, "");
  EXPECT_EQ(cleared.ageCode, "18") << "kept";
  EXPECT_EQ(cleared.level, 10) << "kept";
}

// A NaN score makes the dialog report a read error while it is built, reset every table and write
// a file that decodes intact. The list stays empty until a difficulty is chosen again.
TEST_F(LeaderboardDialogTest, ATableWithAScoreThatIsNotANumberIsOwnedUpToAndStartedAfresh) {
  game_.scoreTables[0][3].score = std::numeric_limits<float>::quiet_NaN();
  // Set up before the dialog is constructed, since the box comes up inside the constructor.
  answers_.ExpectBox([](QMessageBox* box) {
    const BoxSeen seen = Seen(box);
    EXPECT_EQ(seen.title, "Parvek");
    EXPECT_EQ(seen.text,
              "很抱歉,讀取分數檔發生錯誤.\n原因可能是分數檔為舊版本.\n為了不繼續錯誤,只好清除全部的紀錄,請見諒.");
    EXPECT_EQ(seen.buttons.size(), 1);
    ModalAnswers::Press(box->button(QMessageBox::Ok));
  });
  LeaderboardDialog d(game_, online_);
  EXPECT_EQ(List(d)->topLevelItemCount(), 0);
  EXPECT_EQ(game_.scoreTables[0][0].score, 0);
  EXPECT_EQ(game_.scoreTables[0][3].score, 0);
  EXPECT_TRUE(DecodeScoreTables(FileBytes(game_.scoreFile.path)).intact);

  Choose(d, 0);
  EXPECT_EQ(List(d)->topLevelItemCount(), 10) << "the tables work again";
}

TEST_F(LeaderboardDialogTest, AFileWithABrokenRecordShowsEveryOtherRecordAndOddNamesReplaced) {
  // The second easy place's name holds a user-defined character (FA 40), the
  // hard table's first record ends the file too soon.
  const std::string entry = EncodeScoreRecord(game_.scoreTables[0][1]);
  // The second record is rebuilt from Ann's encoding with its first five bytes replaced by
  // "\x05\x00" and the five bytes "A\xFA\x40nn"; the rest of the record stays as encoded.
  std::string file = EncodeScoreRecord(game_.scoreTables[0][0]) + "\x05\x00" "A\xFA\x40nn"s + entry.substr(5);
  // Records three to twenty follow in table order: index i is place i % kTablePlaces of table i /
  // kTablePlaces, so with ten places per table index 12 is place index 2 of the normal table.
  for (int i = 2; i < 20; ++i) file += EncodeScoreRecord(game_.scoreTables[i / kTablePlaces][i % kTablePlaces]);
  // Only nine bytes of the hard first record are written, so the file ends inside it.
  file += EncodeScoreRecord(game_.scoreTables[2][0]).substr(0, 9);
  std::ofstream(game_.scoreFile.path, std::ios::binary) << file;
  LoadScoreFile(game_);

  LeaderboardDialog d(game_, online_);
  EXPECT_EQ(Row(List(d), 0), QStringList({"1", "12345", "王小明", "10", "單人"}));
  // The FA 40 pair shows as U+FFFD, the replacement character, while the rest of the name reads
  // normally.
  EXPECT_EQ(Row(List(d), 1), QStringList({"2", "37.5", QString("A") + QChar(0xFFFD) + "nn", "3", "雙人合作"}));
  EXPECT_EQ(Row(List(d), 2)[2], "Bob");
  Choose(d, 2);
  // The cut record leaves hard first place empty, and neither loading nor showing wrote anything
  // back.
  EXPECT_EQ(Row(List(d), 0), QStringList({"1", "", "", "", ""}));
  EXPECT_EQ(FileBytes(game_.scoreFile.path), file) << "nothing reset, nothing written";
}

// Upload sends the game just played, not the table in view. The combo shows Hard, yet both the
// body and the opened page say easy, and the age label comes from player1's code "41".
TEST_F(LeaderboardDialogTest, UploadingSendsTheGameJustPlayedThenShowsItsTable) {
  game_.scoreQualified = true;
  game_.session.difficulty = Difficulty::Easy;
  server_.answer = R"({"description":"上傳成功，第 1 名"})";
  LeaderboardDialog d(game_, online_);
  d.show();
  Choose(d, 2);
  answers_.ExpectBox([](QMessageBox* box) {
    EXPECT_EQ(box->text(), "上傳成功，第 1 名");
    EXPECT_EQ(box->windowTitle(), "Parvek");
    ModalAnswers::Press(box->button(QMessageBox::Ok));
  });
  auto* upload = Find<QPushButton>(d, "cmdUpdateScore");
  QTest::mouseClick(upload, Qt::LeftButton);

  ASSERT_EQ(server_.requests.size(), 1u);
  const QJsonObject sent = QJsonDocument::fromJson(server_.requests[0].body).object();
  EXPECT_EQ(sent.value("name").toString(), "王小明");
  EXPECT_EQ(sent.value("difficulty").toString(), "easy");
  EXPECT_EQ(sent.value("ageLabel").toString(), "41 歲以上");
  EXPECT_EQ(sent.value("playCount").toString(), "31");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(QUrlQuery(opened_[0]).queryItemValue("difficulty"), "easy");
  EXPECT_FALSE(upload->isEnabled());
}

// Each failure shows a warning, leaves upload enabled for another try and opens no page. A 503
// with a code shows both the code and the description, a 409 shows the description alone, and no
// server URL gives a fixed message.
TEST_F(LeaderboardDialogTest, AFailedUploadSaysWhyAndCanBeTriedAgain) {
  struct Case {
    std::optional<std::string> url;
    int status;
    QByteArray answer;
    QString message;
  };
  const Case cases[] = {
      {server_.url().toStdString(), 503, R"({"code":12,"description":"維護中"})", "錯誤(Code=12)Des=維護中"},
      {server_.url().toStdString(), 409, R"({"code":99,"description":"已經上傳過了"})", "已經上傳過了"},
      {std::nullopt, 200, "{}", ""},
  };
  for (const Case& c : cases) {
    online_.baseUrl = c.url;
    server_.status = c.status;
    server_.answer = c.answer;
    // Reset on each pass because building the dialog clears the flag.
    game_.scoreQualified = true;
    LeaderboardDialog d(game_, online_);
    d.show();
    QString shown;
    answers_.ExpectBox([&shown](QMessageBox* box) {
      shown = box->text();
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      ModalAnswers::Press(box->button(QMessageBox::Ok));
    });
    QTest::mouseClick(Find<QPushButton>(d, "cmdUpdateScore"), Qt::LeftButton);
    if (c.url) {
      EXPECT_EQ(shown, c.message);
    } else {
      EXPECT_TRUE(shown.startsWith("沒有設定網路排行榜伺服器，無法上傳分數。")) << shown.toStdString();
    }
    EXPECT_TRUE(Find<QPushButton>(d, "cmdUpdateScore")->isEnabled());
  }
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
}  // namespace parvek
