// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmScore2: the local score tables, one difficulty at a time, with the clear
// command, right after a qualifying game the upload of that game, and while
// no game runs the replay of the entry chosen, when it has one.
#include <QDialog>
#include <optional>
#include <string>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace parvek {

struct Game;
struct OnlineAccess;

class LeaderboardDialog : public QDialog {
 public:
  // The entries' replays are looked for in `replaysFolder`; none without one.
  LeaderboardDialog(Game& g, const OnlineAccess& online, QWidget* parent = nullptr, std::string replaysFolder = {});

  // The path of the replay chosen with 重播, which closed the window; empty
  // when none was.
  const std::string& chosenReplay() const { return chosenReplay_; }

 private:
  void FillList();
  // The replay of the entry chosen in the list, if it has one and may play.
  std::optional<std::string> ReplayOfChosenEntry() const;
  void ClearScores();
  void Upload();

  Game& g_;
  const OnlineAccess& online_;
  QComboBox* difficultyList_;
  QTreeWidget* scoreList_;
  QPushButton* uploadButton_;
  QPushButton* replayButton_;
  std::string replaysFolder_;
  std::string chosenReplay_;
};

}  // namespace parvek
