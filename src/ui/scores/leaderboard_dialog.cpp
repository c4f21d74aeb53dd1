// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/leaderboard_dialog.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <utility>

#include "core/game.h"
#include "core/online/online_score.h"
#include "core/replay/score_replays.h"
#include "core/scores/leaderboard.h"
#include "core/scores/score_file.h"
#include "ui/i18n/tr.h"
#include "ui/online/online_commands.h"
#include "ui/online/program_message.h"
#include "ui/scores/score_dialog_look.h"

namespace parvek {
namespace {

// The list is 417 x 273 at (24, 56), with five columns; the first has no header and holds the
// place.
QTreeWidget* ScoreList(QWidget* parent) {
  // The widths are the table's own.
  return RowList(parent, "lvwScore", {24, 56, 417, 273}, {"", "Score", "Name", "Lv", "Type"}, {33, 100, 140, 37, 100});
}

}  // namespace

LeaderboardDialog::LeaderboardDialog(Game& g, const OnlineAccess& online, QWidget* parent, std::string replaysFolder)
    : QDialog(parent), g_(g), online_(online), replaysFolder_(std::move(replaysFolder)) {
  setObjectName("frmScore2");
  SetUpScoreDialog(*this, Tr("Parvek3 排行榜"), kScoreWindowSize);

  scoreList_ = ScoreList(this);
  difficultyList_ = new QComboBox(this);
  difficultyList_->setObjectName("cboDiff");
  // The items are added in the order of kDifficultyItems, so the combo index is also the score
  // table index that FillList and ReplayOfChosenEntry use.
  for (const char* item : kDifficultyItems) difficultyList_->addItem(item);
  difficultyList_->setGeometry(40, 16, 121, difficultyList_->sizeHint().height());

  QPushButton* clear = SmallButton(this, "cmdClearScore", Tr("清除所有分數(&D)"), 328, 16, {100, 33});
  uploadButton_ = SmallButton(this, "cmdUpdateScore", Tr("上傳現在的分數(&U)"), 80, 344, {116, 33});
  QPushButton* close = SmallButton(this, "cmdClose", Tr("關閉(&C)"), 248, 344, {116, 33});
  SmallButton(this, "cmdPlayAgain", Tr("再玩一次(&A)"), 344, 344, {100, 33})->hide();
  replayButton_ = SmallButton(this, "cmdReplay", Tr("重播(&R)"), 200, 16, {100, 33});

  // activated fires only on the user's choice, not on the setCurrentIndex call below, which is why
  // the constructor calls FillList itself.
  connect(difficultyList_, &QComboBox::activated, this, &LeaderboardDialog::FillList);
  connect(clear, &QPushButton::clicked, this, &LeaderboardDialog::ClearScores);
  connect(uploadButton_, &QPushButton::clicked, this, &LeaderboardDialog::Upload);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // The replay button follows the chosen row; with no row chosen, the place is -1 and the button
  // goes off.
  connect(scoreList_, &QTreeWidget::currentItemChanged, this,
          [this] { replayButton_->setEnabled(ReplayOfChosenEntry().has_value()); });
  connect(replayButton_, &QPushButton::clicked, this, [this] {
    if (const std::optional<std::string> replay = ReplayOfChosenEntry()) {
      chosenReplay_ = *replay;
      accept();
    }
  });

  // The opening table must be chosen before FillList reads currentIndex.
  difficultyList_->setCurrentIndex(LeaderboardOpeningItem(g.session.difficulty));
  FillList();
  // The core decides whether upload and clear are offered at all.
  const LeaderboardCommands commands = OpenLeaderboardCommands(g);
  uploadButton_->setEnabled(commands.upload);
  clear->setEnabled(commands.clear);
}

void LeaderboardDialog::FillList() {
  scoreList_->clear();
  // Clearing the list leaves no row chosen, so the replay button stays off until one is chosen.
  replayButton_->setEnabled(false);
  const auto rows = ShowScoreTable(g_, difficultyList_->currentIndex());
  // A failed read shows the message and returns, leaving the list empty and skipping the styling
  // of the first row.
  if (!rows) {
    ShowProgramMessage(this,
                       TrUtf8("很抱歉,讀取分數檔發生錯誤.\n原因可能是分數檔為舊版本.\n"
                              "為了不繼續錯誤,只好清除全部的紀錄,請見諒."));
    return;
  }
  for (const ScoreTableRow& row : *rows) {
    auto* item = new QTreeWidgetItem(scoreList_);
    const std::string* texts[] = {&row.place, &row.score, &row.name, &row.level};
    for (int c = 0; c < 4; ++c) item->setText(c, QString::fromStdString(*texts[c]));
    // The file keeps the game type's word as written; a word of ours is shown
    // translated, any other as it is.
    item->setText(4, Tr(row.gameType.c_str()));
    // Called for every row that has a score, so the last such row ends up scrolled into view.
    if (!row.score.empty()) scoreList_->scrollToItem(item);
  }
  // The first row is drawn in bold red across all five columns.
  QTreeWidgetItem* first = scoreList_->topLevelItem(0);
  QFont bold = font();
  bold.setBold(true);
  for (int c = 0; c < 5; ++c) {
    first->setFont(c, bold);
    first->setForeground(c, QColor(255, 0, 0));
  }
}

// This returns nothing when there is no replays folder, a game is running, no row is chosen, or
// the combo index is not a score table; the place is used as an index into that table.
std::optional<std::string> LeaderboardDialog::ReplayOfChosenEntry() const {
  // A replay plays in the board a running game holds.
  const int place = scoreList_->indexOfTopLevelItem(scoreList_->currentItem());
  const int table = difficultyList_->currentIndex();
  if (replaysFolder_.empty() || g_.gameRunning || place < 0 || table < 0 || table >= kScoreTableCount) return std::nullopt;
  const ScoreRecord& entry = g_.scoreTables[static_cast<size_t>(table)][static_cast<size_t>(place)];
  // A score of 0 marks an empty slot, which has no replay.
  if (entry.score == 0) return std::nullopt;
  return ReplayOfEntry(replaysFolder_, static_cast<size_t>(table), entry);
}

void LeaderboardDialog::ClearScores() {
  // Cancel is the default button, so pressing Enter does not wipe every difficulty's records.
  QMessageBox ask(QMessageBox::Warning, Tr("警告！清除成績記錄"), Tr("警告！此功能將清除 所有難度 的成績記錄,確定要清除嗎?"),
                  QMessageBox::Ok | QMessageBox::Cancel, this);
  ask.setDefaultButton(QMessageBox::Cancel);
  if (ask.exec() != QMessageBox::Ok) return;
  // Every table is reset, then the one on show is refilled.
  ResetScoreTables(g_);
  FillList();
}

void LeaderboardDialog::Upload() {
  // Off while the upload runs, so a second press cannot start another.
  uploadButton_->setEnabled(false);
  // After a successful upload the button stays off, so the same score is not sent again; after a
  // failure it comes back on.
  const bool done = UploadAndShowOnline(online_, MakeScoreUpload(g_), DifficultyWord(g_.session.difficulty), this);
  uploadButton_->setEnabled(!done);
}

}  // namespace parvek
