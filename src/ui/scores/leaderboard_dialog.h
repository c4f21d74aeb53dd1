// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmScore2: the local score tables, one difficulty at a time, with the clear
// command and, right after a qualifying game, the upload of that game.
#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace parvek {

struct Game;
struct OnlineAccess;

class LeaderboardDialog : public QDialog {
 public:
  LeaderboardDialog(Game& g, const OnlineAccess& online, QWidget* parent = nullptr);

 private:
  void FillList();
  void ClearScores();
  void Upload();

  Game& g_;
  const OnlineAccess& online_;
  QComboBox* difficultyList_;
  QTreeWidget* scoreList_;
  QPushButton* uploadButton_;
};

}  // namespace parvek
