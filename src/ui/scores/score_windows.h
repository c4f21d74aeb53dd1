// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score windows as the main window opens them, both modal: they serve the
// event loop until closed.
#include <string>

class QWidget;

namespace parvek {

struct Game;
struct OnlineAccess;

// frmScore1, for a finished game whose score qualifies (`scoreQualified` set).
void ShowNameEntry(Game& g, const OnlineAccess& online, QWidget* parent);

// frmScore2, for the menu item Record (F9), offering the replays in
// `replaysFolder` of the entries shown: the path of the one chosen, or empty.
std::string ShowLeaderboard(Game& g, const OnlineAccess& online, const std::string& replaysFolder, QWidget* parent);

}  // namespace parvek
