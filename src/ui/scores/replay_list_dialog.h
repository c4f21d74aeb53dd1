// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of kept replays, newest first: when each game ended, its
// difficulty, type, score and level, read from each file's header. A file
// that cannot be read shows as damaged and cannot be chosen. 播放 or a double
// click closes the list with the replay chosen.
#include <QDialog>
#include <string>
#include <vector>

#include "core/replay/replay_list.h"

class QPushButton;
class QTreeWidget;

namespace parvek {

class ReplayListDialog : public QDialog {
 public:
  explicit ReplayListDialog(const std::string& folder, QWidget* parent = nullptr);

  // The path of the replay chosen; empty until one is.
  const std::string& chosen() const { return chosen_; }

 private:
  void Choose();

  std::vector<ReplayListing> listings_;
  QTreeWidget* replayList_;
  QPushButton* playButton_;
  std::string chosen_;
};

}  // namespace parvek
