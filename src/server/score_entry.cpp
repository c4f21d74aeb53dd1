// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/score_entry.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>

namespace parvek {

QString DifficultyKey(Difficulty d) { return QString::fromLatin1(DifficultyWord(d)); }

std::optional<Difficulty> DifficultyFromText(const QString& text) {
  for (Difficulty d : kDifficulties)
    if (text.compare(DifficultyKey(d), Qt::CaseInsensitive) == 0) return d;
  return std::nullopt;
}

QByteArray Fingerprint(const ScoreEntry& e) {
  QStringList fields = {e.category, e.product, e.major, e.minor, e.name, QString::number(e.score, 'g', 17),
                              e.gender, e.ageLabel, e.email, e.memo, DifficultyKey(e.difficulty),
                              QString::number(e.level), QString::number(e.playCount), e.gameType};
  // Added only when there is one: an entry without a replay keeps the
  // fingerprint it had before replays were taken.
  if (!e.replay.isEmpty())
    fields << QString::fromLatin1(ReplayKeyOf(e.replay).toHex());
  return QCryptographicHash::hash(fields.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha256);
}

QByteArray ReplayKeyOf(const QByteArray& replay) {
  return QCryptographicHash::hash(replay, QCryptographicHash::Sha256);
}

LeaderboardRow RowOf(const ScoreEntry& e, int64_t uploadedAtMs) {
  const QByteArray replayKey = e.replay.isEmpty() ? QByteArray() : ReplayKeyOf(e.replay);
  return {e.name, e.score, e.level, e.gameType, e.memo, uploadedAtMs, replayKey};
}

std::optional<int> PlaceNewest(std::vector<LeaderboardRow>& rows, const LeaderboardRow& row) {
  const auto at = std::upper_bound(rows.begin(), rows.end(), row.score,
                                   [](double score, const LeaderboardRow& r) { return score > r.score; });
  const auto rank = static_cast<int>(at - rows.begin()) + 1;
  if (rank > kLeaderboardRows) return std::nullopt;
  rows.insert(at, row);
  if (static_cast<int>(rows.size()) > kLeaderboardRows) rows.pop_back();
  return rank;
}

}  // namespace parvek
