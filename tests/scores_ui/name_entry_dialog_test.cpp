// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/name_entry_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>

#include "core/scores/score_record_codec.h"
#include "core/support/cp950.h"
#include "scores_ui/support/score_window_fixture.h"
#include "ui/common/dialog_frame.h"

namespace parvek {
namespace {

// Each test starts with a qualifying hard game of 1500 points at level 5 after 52000 ms, and a
// player1 profile named "Player" with no gender or age chosen.
class NameEntryDialogTest : public ScoreWindowTest {
 protected:
  void SetUp() override {
    ScoreWindowTest::SetUp();
    game_.player1 = {"Player", 1500, "noChoose", "0", "", "", 52000, 3, 0, ""};
    game_.session.elapsedMs = 52000;
    game_.session.level = 5;
    game_.session.difficulty = Difficulty::Hard;
    game_.session.difficulty = Difficulty::Hard;
    game_.scoreQualified = true;
  }
  // The settings file as written; tests expect it empty when the dialog records nothing.
  std::string SettingsBytes() const { return FileBytes(game_.settingsFile.path); }
};

TEST_F(NameEntryDialogTest, EveryControlAtItsPlaceWithItsCaption) {
  NameEntryDialog d(game_, online_);
  EXPECT_EQ(d.windowTitle(), "分數登錄");
  EXPECT_EQ(d.size(), QSize(401, 276)) << "407 x 301 with the frame";
  EXPECT_EQ(d.palette().color(QPalette::Window), QColor(192, 192, 255));
  EXPECT_TRUE(d.font().families().contains("新細明體"));
  EXPECT_EQ(d.font().pointSize(), 12);
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  struct Place {
    const char* name;
    QRect rect;
    QString caption;
  };
  // Labels and buttons have their captions checked; for the line edits only the geometry is
  // checked, which is why their captions are empty.
  const Place places[] = {
      {"lab1", {24, 29, 161, 17}, "名稱(Name)"},   {"lab2", {24, 69, 161, 17}, "性別(Gender)"},
      {"lab3", {24, 109, 161, 17}, "年齡(Age)"},   {"lab4", {24, 149, 161, 17}, "電子郵件(Email)"},
      {"lab5", {24, 189, 161, 17}, "感言(Message)"}, {"txtName", {192, 24, 184, 28}, ""},
      {"opt1", {192, 64, 88, 25}, "男(Male)"},     {"opt2", {284, 64, 110, 25}, "女(Female)"},
      {"txtEmail", {192, 144, 184, 28}, ""},       {"txtMemo", {192, 184, 184, 28}, ""},
      {"Cmd_OK", {96, 240, 89, 33}, "確定(&Y)"},   {"cmdExit", {224, 240, 89, 33}, "不紀錄(&N)"},
  };
  for (const Place& p : places) {
    QWidget* w = Find<QWidget>(d, p.name);
    EXPECT_EQ(w->geometry(), p.rect) << p.name;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->text(), p.caption) << p.name;
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(button->text(), p.caption) << p.name;
    }
  }
  // Every label aligned as the first: each ends at its box.
  for (const char* label : {"lab1", "lab2", "lab3", "lab4", "lab5"})
    EXPECT_EQ(Find<QLabel>(d, label)->alignment(), Qt::AlignRight | Qt::AlignVCenter) << label;
  EXPECT_EQ(Find<QPushButton>(d, "Cmd_OK")->font().pointSize(), 9);

  // Length limits are in characters; the name limit is also exercised with typed and inserted text
  // further on.
  const std::pair<const char*, int> limits[] = {{"txtName", 50}, {"txtEmail", 100}, {"txtMemo", 50}};
  for (const auto& [name, limit] : limits) EXPECT_EQ(Find<QLineEdit>(d, name)->maxLength(), limit) << name;

  auto* age = Find<QComboBox>(d, "cboAge");
  EXPECT_EQ(age->geometry().topLeft(), QPoint(192, 104));
  EXPECT_EQ(age->width(), 113);
  EXPECT_FALSE(age->isEditable());
  // Item 0 is a prompt, which a profile without a known age code shows.
  const QStringList items = {"請選擇年齡", "未滿 18 歲", "18 ~ 25", "26 ~ 30", "31 ~ 35", "36 ~ 40", "41 歲以上"};
  ASSERT_EQ(age->count(), items.size());
  for (int i = 0; i < age->count(); ++i) EXPECT_EQ(age->itemText(i), items[i]);
}

// Latin letters come from a sans-serif font, Chinese from the Ming font.
TEST_F(NameEntryDialogTest, LatinTextIsSansAndChineseIsMing) {
  NameEntryDialog d(game_, online_);
  if (!QFontDatabase::families().contains("AR PL UMing TW")) GTEST_SKIP() << "fonts-arphic-uming is not installed";
  if (!QFontDatabase::families().contains(kLatinSans)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  auto* label = Find<QLabel>(d, "lab2");  // "性別(Gender)"
  // A one-line layout of the label's own text and font, so the glyph runs show which font actually
  // draws each character.
  QTextLayout layout(label->text(), label->font());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  // Lower-cased family names of the glyph runs covering length characters starting at from.
  const auto families = [&layout](int from, int length) {
    QStringList names;
    // The font file's own name, whatever its case.
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) names << run.rawFont().familyName().toLower();
    return names;
  };
  // "性別(Gender)" has ten characters: the first two are drawn from the Ming font and the eight of
  // "(Gender)" from the sans font.
  EXPECT_EQ(families(0, 2), QStringList{"ar pl uming tw"});
  EXPECT_EQ(families(2, 8), QStringList{QString(kLatinSans).toLower()});
  // And every caption stands whole in its control.
  for (const char* name : {"lab1", "lab2", "lab3", "lab4", "lab5"}) {
    auto* each = Find<QLabel>(d, name);
    EXPECT_LE(each->fontMetrics().horizontalAdvance(each->text()), each->width()) << name;
  }
  for (const char* name : {"opt1", "opt2"}) {
    auto* option = Find<QRadioButton>(d, name);
    // A radio button's size hint covers both its indicator and its text, so this checks the whole
    // caption fits.
    EXPECT_LE(option->sizeHint().width(), option->width()) << name;
  }
}

// "male" checks opt1, "noChoose" checks neither, and "female" or another gender such as "other"
// checks opt2. Age code "18" selects item 2 and "99" item 6, while "0" or "abc" leaves the prompt.
TEST_F(NameEntryDialogTest, ShowsThePlayersProfile) {
  struct Case {
    const char* gender;
    bool male, female;
    const char* ageCode;
    int item;
  };
  const Case cases[] = {
      {"noChoose", false, false, "0", 0},
      {"male", true, false, "18", 2},
      {"female", false, true, "99", 6},
      {"other", false, true, "abc", 0},
  };
  for (const Case& c : cases) {
    game_.player1.name = "王小明";
    game_.player1.gender = c.gender;
    game_.player1.ageCode = c.ageCode;
    game_.player1.email = "ming@example.tw";
    game_.player1.memo = "好玩";
    NameEntryDialog d(game_, online_);
    EXPECT_EQ(Find<QLineEdit>(d, "txtName")->text(), "王小明");
    EXPECT_EQ(Find<QRadioButton>(d, "opt1")->isChecked(), c.male) << c.gender;
    EXPECT_EQ(Find<QRadioButton>(d, "opt2")->isChecked(), c.female) << c.gender;
    EXPECT_EQ(Find<QComboBox>(d, "cboAge")->currentIndex(), c.item) << c.ageCode;
    EXPECT_EQ(Find<QLineEdit>(d, "txtEmail")->text(), "ming@example.tw");
    EXPECT_EQ(Find<QLineEdit>(d, "txtMemo")->text(), "好玩");
  }
}

// An empty name brings up the warning, and the dialog stays open with focus back in the name box.
// Neither the settings file nor the score file is touched.
TEST_F(NameEntryDialogTest, AnEmptyNameIsRefusedAndNothingIsWritten) {
  const std::string scoresBefore = FileBytes(game_.scoreFile.path);
  NameEntryDialog d(game_, online_);
  d.show();
  Find<QLineEdit>(d, "txtName")->clear();
  answers_.ExpectBox([](QMessageBox* box) {
    const BoxSeen seen = Seen(box);
    EXPECT_EQ(seen.title, "Parvek");
    EXPECT_EQ(seen.text, "必須輸入玩家名稱.\n(Need to import player's name.)");
    EXPECT_EQ(seen.buttons.size(), 1);
    ModalAnswers::Press(box->button(QMessageBox::Ok));
  });
  QTest::mouseClick(Find<QPushButton>(d, "Cmd_OK"), Qt::LeftButton);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), Find<QLineEdit>(d, "txtName"));
  EXPECT_EQ(SettingsBytes(), "");
  EXPECT_EQ(FileBytes(game_.scoreFile.path), scoresBefore);
}

// The hard table already holds 2000 and an older 1500. The new 1500 goes below the equal score, to
// place three, both on screen and in the file.
TEST_F(NameEntryDialogTest, ConfirmingSavesTheEntryAndOpensTheLeaderboard) {
  game_.scoreTables[2][0].score = 2000;
  game_.scoreTables[2][1].score = 1500;
  game_.scoreTables[2][1].name = "older";
  NameEntryDialog d(game_, online_);
  d.show();
  Find<QLineEdit>(d, "txtName")->setText("王小明");
  QTest::mouseClick(Find<QRadioButton>(d, "opt2"), Qt::LeftButton);
  Find<QComboBox>(d, "cboAge")->setCurrentIndex(3);
  Find<QLineEdit>(d, "txtEmail")->setText("ming@example.tw");
  Find<QLineEdit>(d, "txtMemo")->setText("再來");

  // The leaderboard comes up as its own window during the click, so its checks and its closing are
  // set up beforehand.
  answers_.ExpectWindow("frmScore2", [](QWidget* board) {
    EXPECT_TRUE(Find<QPushButton>(*board, "cmdUpdateScore")->isEnabled()) << "right after a qualifying game";
    EXPECT_FALSE(Find<QPushButton>(*board, "cmdClearScore")->isEnabled());
    auto* list = Find<QTreeWidget>(*board, "lvwScore");
    EXPECT_EQ(list->topLevelItem(2)->text(2), "王小明") << "below the older equal score";
    ModalAnswers::Press(Find<QPushButton>(*board, "cmdClose"));
  });
  QTest::mouseClick(Find<QPushButton>(d, "Cmd_OK"), Qt::LeftButton);

  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_FALSE(d.isVisible());
  // False because the leaderboard opened with the upload offer enabled and took it, as the check
  // inside shows.
  EXPECT_FALSE(game_.scoreQualified) << "the leaderboard took the upload offer";
  // Settings lines end in CRLF and hold the texts in CP950; opt2 is stored as female and age item
  // 3 as 26.
  EXPECT_EQ(SettingsBytes(), "[TesmoV3.0]\r\nUserName=" + Utf8ToCp950("王小明") +
                                 "\r\nUserType=female\r\nUserAge=26\r\nUserEmail=ming@example.tw\r\nUserMemo=" +
                                 Utf8ToCp950("再來") + "\r\n");
  // Score 1500 and time 52000 match player1 and the session, level 5 is the session's rather than
  // player1's 0, and the type is "單人" though player1's type text is empty.
  const ScoreRecord saved = DecodeScoreTables(FileBytes(game_.scoreFile.path)).tables[2][2];
  EXPECT_EQ(saved.name, "王小明");
  EXPECT_EQ(saved.score, 1500);
  EXPECT_EQ(saved.level, 5);
  EXPECT_EQ(saved.gameTypeText, "單人");
  EXPECT_EQ(saved.elapsedMs, 52000);
}

// A score file that did not load does not stop the entry: the player lands first in the hard
// table, both on screen and in the file.
TEST_F(NameEntryDialogTest, AnEntryAfterABrokenScoreFileIsKept) {
  std::ofstream(game_.scoreFile.path, std::ios::binary) << FileBytes(game_.scoreFile.path).substr(0, 500);
  ASSERT_FALSE(LoadScoreFile(game_));
  NameEntryDialog d(game_, online_);
  d.show();
  answers_.ExpectWindow("frmScore2", [](QWidget* board) {
    EXPECT_EQ(Find<QTreeWidget>(*board, "lvwScore")->topLevelItem(0)->text(2), "Player");
    ModalAnswers::Press(Find<QPushButton>(*board, "cmdClose"));
  });
  QTest::mouseClick(Find<QPushButton>(d, "Cmd_OK"), Qt::LeftButton);
  EXPECT_EQ(DecodeScoreTables(FileBytes(game_.scoreFile.path)).tables[2][0].name, "Player");
}

// Typing and a single insert, the way an input method commits text, are both cut at 50 characters.
// 王 is one UTF-16 unit, so size() counts characters here.
TEST_F(NameEntryDialogTest, TheNameBoxTakesAtMost50Characters) {
  NameEntryDialog d(game_, online_);
  d.show();
  auto* name = Find<QLineEdit>(d, "txtName");
  name->clear();
  QTest::keyClicks(name, QString(60, 'a'));
  EXPECT_EQ(name->text(), QString(50, 'a'));
  name->clear();
  name->insert(QString(60, QChar(0x738B)));  // 王, as an input method hands it over
  EXPECT_EQ(name->text().size(), 50);
}

// Declining rejects the dialog and clears scoreQualified, so a later leaderboard offers no upload;
// no file changes.
TEST_F(NameEntryDialogTest, DecliningRecordsNothingAndWithdrawsTheOffer) {
  const std::string scoresBefore = FileBytes(game_.scoreFile.path);
  NameEntryDialog d(game_, online_);
  d.show();
  QTest::mouseClick(Find<QPushButton>(d, "cmdExit"), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(game_.scoreQualified);
  EXPECT_EQ(SettingsBytes(), "");
  EXPECT_EQ(FileBytes(game_.scoreFile.path), scoresBefore);
}

// Closing the window also rejects, but unlike declining it leaves scoreQualified true.
TEST_F(NameEntryDialogTest, TheCloseBoxRecordsNothingButKeepsTheOffer) {
  NameEntryDialog d(game_, online_);
  d.show();
  d.close();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_TRUE(game_.scoreQualified);
  EXPECT_EQ(SettingsBytes(), "");
}

}  // namespace
}  // namespace parvek
