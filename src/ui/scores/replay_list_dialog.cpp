// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/replay_list_dialog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

#include "core/scores/leaderboard.h"
#include "core/support/number_text.h"
#include "ui/i18n/tr.h"
#include "ui/scores/score_dialog_look.h"

namespace parvek {
namespace {

// A damaged listing gives one text only, which the constructor spans across the row.
QStringList RowTexts(const ReplayListing& listing) {
  // Spans the row: the file's name and what became of it.
  if (!listing.header)
    return {QFileInfo(QString::fromStdString(listing.path)).completeBaseName() + "  " + Tr("檔案已損壞")};
  const ReplayHeader& h = *listing.header;
  const std::optional<const char*> type = GameTypeWord(h.gameType);
  // The header's date is read as seconds since the epoch and shown in local time;
  // header.difficulty is used directly as an index into kDifficultyItems, and an unknown game type
  // leaves the type column empty.
  return {QDateTime::fromSecsSinceEpoch(h.date).toString("yyyy-MM-dd HH:mm"),
          kDifficultyItems[static_cast<size_t>(h.difficulty)],
          type ? Tr(*type) : QString(),
          QString::fromStdString(FloatText(h.score)),
          QString::number(h.level)};
}

}  // namespace

ReplayListDialog::ReplayListDialog(const std::string& folder, QWidget* parent)
    : QDialog(parent), listings_(ListReplays(folder)) {
  setObjectName("frmReplays");
  SetUpScoreDialog(*this, Tr("重播記錄"), kScoreWindowSize);
  replayList_ = RowList(this, "lvwReplays", {24, 24, 417, 305}, {Tr("日期"), Tr("難度"), Tr("類型"), Tr("分數"), "Lv"},
                        {146, 72, 92, 66, 31});
  playButton_ = SmallButton(this, "cmdPlay", Tr("播放(&P)"), 80, 344, {116, 33});
  QPushButton* close = SmallButton(this, "cmdClose", Tr("關閉(&C)"), 248, 344, {116, 33});

  // Rows are added in the listing's order, so a row's index is its index in listings_, which
  // Choose relies on.
  for (const ReplayListing& listing : listings_) {
    auto* item = new QTreeWidgetItem(replayList_, RowTexts(listing));
    // A damaged file is shown, so that its place is not a mystery, but
    // cannot be chosen.
    if (!listing.header) {
      // No flags means the row cannot be selected or enabled.
      item->setFlags(Qt::NoItemFlags);
      item->setFirstColumnSpanned(true);
    } else if (!replayList_->currentItem()) {
      replayList_->setCurrentItem(item);
    }
  }
  playButton_->setEnabled(replayList_->currentItem() != nullptr);

  connect(replayList_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { playButton_->setEnabled(current != nullptr); });
  connect(replayList_, &QTreeWidget::itemDoubleClicked, this, &ReplayListDialog::Choose);
  connect(playButton_, &QPushButton::clicked, this, &ReplayListDialog::Choose);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// This is reached by a double click or by Play; it ignores the case of no current row and the case
// of a damaged row.
void ReplayListDialog::Choose() {
  const int row = replayList_->indexOfTopLevelItem(replayList_->currentItem());
  if (row < 0 || !listings_[static_cast<size_t>(row)].header) return;
  chosen_ = listings_[static_cast<size_t>(row)].path;
  accept();
}

}  // namespace parvek
