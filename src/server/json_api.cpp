#include "server/json_api.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "server/replay_download.h"

namespace parvek {

Reply JsonReply(int status, const QJsonObject& body) {
  return {status, "application/json; charset=utf-8", QJsonDocument(body).toJson(QJsonDocument::Compact), {}, {}};
}

Reply ErrorReply(int status, const QString& description) {
  return JsonReply(status, {{"code", kDescriptionOnlyCode}, {"description", description}});
}

Reply AcceptedReply(int status, const QString& description, std::optional<int> rank) {
  QJsonObject body{{"description", description}};
  if (rank) body.insert("rank", *rank);
  return JsonReply(status, body);
}

QByteArray LeaderboardJson(Difficulty difficulty, const std::vector<LeaderboardRow>& rows) {
  QJsonArray scores;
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
    if (row.verified()) o.insert("replay", ReplayPath(row.replayKey));
    scores.append(o);
  }
  const QJsonObject o{{"difficulty", DifficultyKey(difficulty)}, {"scores", scores}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace parvek
