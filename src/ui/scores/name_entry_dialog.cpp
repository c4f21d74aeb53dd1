// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/name_entry_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/game.h"
#include "core/scores/name_entry.h"
#include "ui/i18n/tr.h"
#include "ui/online/program_message.h"
#include "ui/scores/leaderboard_dialog.h"
#include "ui/scores/score_dialog_look.h"

namespace parvek {
namespace {

// Reads the std::string as UTF-8.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Every label ends at its box, as the name's does.
QLabel* Label(QWidget* parent, const char* name, const QString& caption, int y) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  // Labels fill the column from x 24 to 185, right-aligned, so each ends just before the boxes
  // that start at x 192.
  label->setGeometry(24, y, 161, 17);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLineEdit* TextBox(QWidget* parent, const char* name, int y, int maxLength, const std::string& text) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // A box is 184 pixels wide at x 192, level with its label.
  box->setGeometry(192, y, 184, 28);
  // The limit is set before the text, so a stored value longer than the limit shows cut to it.
  box->setMaxLength(maxLength);
  box->setText(Q(text));
  return box;
}

QRadioButton* Option(QWidget* parent, const char* name, const QString& caption, int x, int width, bool checked) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  // Both options sit on the gender row at y 64; being siblings, at most one is checked at a time.
  option->setGeometry(x, 64, width, 25);
  option->setChecked(checked);
  return option;
}

}  // namespace

NameEntryDialog::NameEntryDialog(Game& g, const OnlineAccess& online, QWidget* parent)
    : QDialog(parent), g_(g), online_(online) {
  setObjectName("frmScore1");
  SetUpScoreDialog(*this, Tr("分數登錄"), {407, 301});
  // Every field starts from player 1's current record.
  const ScoreRecord& p = g.player1;

  Label(this, "lab1", Tr("名稱(Name)"), 29);
  // The name takes up to 50 characters, the email 100 and the message 50.
  nameBox_ = TextBox(this, "txtName", 24, 50, p.name);

  Label(this, "lab2", Tr("性別(Gender)"), 69);
  // With GenderOption::None, neither option starts checked.
  const GenderOption gender = GenderOptionFor(p.gender);
  // A little wider than the design's 81 and 97 pixels: the sans-serif Latin
  // letters need it to show whole.
  maleOption_ = Option(this, "opt1", Tr("男(Male)"), 192, 88, gender == GenderOption::Male);
  femaleOption_ = Option(this, "opt2", Tr("女(Female)"), 284, 110, gender == GenderOption::Female);

  Label(this, "lab3", Tr("年齡(Age)"), 109);
  ageList_ = new QComboBox(this);
  ageList_->setObjectName("cboAge");
  for (const char* item : kAgeItems) ageList_->addItem(Tr(item));
  // The stored age code is turned into the combo index to show.
  ageList_->setCurrentIndex(AgeItemForCode(p.ageCode));
  ageList_->setGeometry(192, 104, 113, ageList_->sizeHint().height());

  Label(this, "lab4", Tr("電子郵件(Email)"), 149);
  emailBox_ = TextBox(this, "txtEmail", 144, 100, p.email);
  Label(this, "lab5", Tr("感言(Message)"), 189);
  memoBox_ = TextBox(this, "txtMemo", 184, 50, p.memo);

  QPushButton* ok = SmallButton(this, "Cmd_OK", Tr("確定(&Y)"), 96, 240, {89, 33});
  QPushButton* exit = SmallButton(this, "cmdExit", Tr("不紀錄(&N)"), 224, 240, {89, 33});
  // The OK button is the default, so Enter confirms.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &NameEntryDialog::Confirm);
  connect(exit, &QPushButton::clicked, this, &NameEntryDialog::Decline);
}

void NameEntryDialog::Confirm() {
  NameEntryForm form;
  form.name = nameBox_->text().toStdString();
  // If neither option is checked, the form carries GenderOption::None.
  form.gender = maleOption_->isChecked()     ? GenderOption::Male
                : femaleOption_->isChecked() ? GenderOption::Female
                                             : GenderOption::None;
  form.ageItem = ageList_->currentIndex();
  form.email = emailBox_->text().toStdString();
  form.memo = memoBox_->text().toStdString();
  // The core checks the form and stores it; its answer decides what the window does next.
  Follow(AnswerNameEntry(g_, form));
}

// Declining hands the core no form at all.
void NameEntryDialog::Decline() { Follow(AnswerNameEntry(g_, std::nullopt)); }

// AskForName keeps this dialog open, ShowLeaderboard shows the tables and then closes it, and
// Close closes it at once.
void NameEntryDialog::Follow(NameEntryNext next) {
  switch (next) {
    case NameEntryNext::AskForName:
      ShowProgramMessage(this, TrUtf8("必須輸入玩家名稱.\n(Need to import player's name.)"));
      nameBox_->setFocus();
      return;
    case NameEntryNext::ShowLeaderboard: {
      // No replays folder is passed, so the replay button of this leaderboard stays off; the name
      // entry accepts only after the leaderboard closes.
      LeaderboardDialog leaderboard(g_, online_, this);
      leaderboard.exec();
      accept();
      return;
    }
    case NameEntryNext::Close: reject(); return;
  }
}

}  // namespace parvek
