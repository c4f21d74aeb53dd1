// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that reach the online leaderboard, with their messages.
#include <string>

#include "core/online/online_score.h"

class QWidget;

namespace parvek {

struct OnlineAccess;

// The menu item LookOnline: shows the online leaderboard's table `query`
// asks for; a failure shows the error message.
void LookOnline(const OnlineAccess& access, const LeaderboardQuery& query, QWidget* parent);

// The leaderboard's upload button: uploads the game, says what the server
// said, then shows the online leaderboard of `difficulty`. True when both
// succeeded.
bool UploadAndShowOnline(const OnlineAccess& access, const ScoreUpload& upload, const std::string& difficulty,
                         QWidget* parent);

}  // namespace parvek
