// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/json_api.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "server/replay_download.h"

namespace parvek {

// Compact JSON with no extra headers; the callers below add their own.
Reply JsonReply(int status, const QJsonObject& body) {
  return {status, "application/json; charset=utf-8", QJsonDocument(body).toJson(QJsonDocument::Compact), {}, {}};
}

// Appends rather than replaces, so a reply passed through twice would carry each header twice.
void SpokenIn(Reply& reply, Language language) {
  reply.headers.emplace_back("Content-Language", ContentLanguageTag(language));
  reply.headers.emplace_back("Vary", "Accept-Language");
}

Reply ErrorReply(int status, const QString& description, Language language) {
  // Every error body has the same code, kDescriptionOnlyCode; the status and the description tell
  // errors apart.
  Reply r = JsonReply(status, {{"code", kDescriptionOnlyCode}, {"description", description}});
  SpokenIn(r, language);
  return r;
}

Reply AcceptedReply(int status, const QString& description, std::optional<int> rank, Language language) {
  QJsonObject body{{"description", description}};
  // The rank key is left out, not set to null, when there is none; a rank of 3 gives
  // {"description": …, "rank": 3}.
  if (rank) body.insert("rank", *rank);
  Reply r = JsonReply(status, body);
  SpokenIn(r, language);
  return r;
}

QByteArray LeaderboardJson(Difficulty difficulty, const std::vector<LeaderboardRow>& rows) {
  QJsonArray scores;
  // Rank is the row's position in `rows`, starting at 1, so the vector's order is the board's
  // order and equal scores still get different ranks.
  int rank = 0;
  for (const LeaderboardRow& row : rows) {
    QJsonObject o{
        {"rank", ++rank},
        {"name", row.name},
        {"score", row.score},
        {"level", row.level},
        {"gameType", row.gameType},
        {"memo", row.memo},
        {"uploadedAt", QDateTime::fromMSecsSinceEpoch(row.uploadedAtMs, Qt::UTC).toString(Qt::ISODateWithMs)},
        {"verified", row.verified()},
    };
    // Only verified rows get a replay link; unverified ones have no replay key.
    if (row.verified()) o.insert("replay", ReplayPath(row.replayKey));
    scores.append(o);
  }
  const QJsonObject o{{"difficulty", DifficultyKey(difficulty)}, {"scores", scores}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace parvek
