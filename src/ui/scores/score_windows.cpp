// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores/score_windows.h"

#include "ui/scores/leaderboard_dialog.h"
#include "ui/scores/name_entry_dialog.h"

namespace parvek {

void ShowNameEntry(Game& g, const OnlineAccess& online, QWidget* parent) {
  NameEntryDialog dialog(g, online, parent);
  // exec runs the event loop until the dialog closes; the dialog has already applied the player's
  // answer through the core.
  dialog.exec();
}

std::string ShowLeaderboard(Game& g, const OnlineAccess& online, const std::string& replaysFolder, QWidget* parent) {
  LeaderboardDialog dialog(g, online, parent, replaysFolder);
  dialog.exec();
  // Empty unless the replay button closed the dialog.
  return dialog.chosenReplay();
}

}  // namespace parvek
