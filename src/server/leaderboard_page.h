// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The leaderboard as an HTML page in one of the server's languages: one tab per
// difficulty (plain links, so it works without JavaScript), the rows of the
// chosen one, the first place set apart; verified rows marked, with their
// replay to download, and a switch to those alone. Every text from a player
// is escaped.
#include <QByteArray>
#include <QUrlQuery>
#include <vector>

#include "server/accept_language.h"
#include "server/score_entry.h"

namespace parvek {

// `query` is the page's own query: its other items (category, product, ...)
// are kept in the tabs' links. The players' own texts are shown as they
// were uploaded; the game types, the game's own words, in `language`.
QByteArray RenderLeaderboardPage(Difficulty shown, const std::vector<LeaderboardRow>& rows, const QUrlQuery& query,
                                 Language language);

// "1,234,567" or "37.5".
QString ScoreText(double score);
// The upload time in the server's time zone: "2024-06-11 14:05".
QString UploadTimeText(int64_t uploadedAtMs);

}  // namespace parvek
