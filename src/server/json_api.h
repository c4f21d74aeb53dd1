#pragma once
// The JSON the server speaks: the answer to an upload, the error body every
// refusal carries, and the leaderboard rows for other clients.
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "server/reply.h"
#include "server/score_entry.h"

namespace parvek {

// The code that makes the game show the description as it stands.
inline constexpr int kDescriptionOnlyCode = 99;

Reply JsonReply(int status, const QJsonObject& body);
// {"code": 99, "description": ...}
Reply ErrorReply(int status, const QString& description);
// {"description": ..., "rank": n}; no rank when it is not known.
Reply AcceptedReply(int status, const QString& description, std::optional<int> rank);
// {"difficulty": "hard", "scores": [{"rank", "name", "score", "level",
// "gameType", "memo", "uploadedAt", "verified", and for a verified row
// "replay": the address of its replay file}, ...]}
QByteArray LeaderboardJson(Difficulty difficulty, const std::vector<LeaderboardRow>& rows);

}  // namespace parvek
