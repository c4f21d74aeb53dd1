// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The JSON the server speaks: the answer to an upload, the error body every
// refusal carries, and the leaderboard rows for other clients.
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "server/accept_language.h"
#include "server/reply.h"
#include "server/score_entry.h"

namespace parvek {

// The code that makes the game show the description as it stands.
inline constexpr int kDescriptionOnlyCode = 99;

Reply JsonReply(int status, const QJsonObject& body);
// Marks an answer whose words follow the request's Accept-Language as
// written in `language`, for the client and for caches between.
void SpokenIn(Reply& reply, Language language);
// {"code": 99, "description": ...}, the description in `language`.
Reply ErrorReply(int status, const QString& description, Language language);
// {"description": ..., "rank": n}; no rank when it is not known.
Reply AcceptedReply(int status, const QString& description, std::optional<int> rank, Language language);
// {"difficulty": "hard", "scores": [{"rank", "name", "score", "level",
// "gameType", "memo", "uploadedAt", "verified", and for a verified row
// "replay": the address of its replay file}, ...]}
QByteArray LeaderboardJson(Difficulty difficulty, const std::vector<LeaderboardRow>& rows);

}  // namespace parvek
