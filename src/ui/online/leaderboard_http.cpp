// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/online/leaderboard_http.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <cmath>
#include <cstdlib>

#include "core/support/number_text.h"

namespace parvek {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QUrl WithPath(const QUrl& base, const QString& tail) {
  QUrl url = base;
  QString path = base.path();
  while (path.endsWith('/')) path.chop(1);
  url.setPath(path + tail);
  url.setQuery(QString());
  url.setFragment(QString());
  return url;
}

// The four product fields under the same names LeaderboardPageUrl uses for its query items.
void AddProduct(QJsonObject& o, const OnlineProduct& from) {
  o["category"] = Q(from.category);
  o["product"] = Q(from.product);
  o["major"] = Q(from.major);
  o["minor"] = Q(from.minor);
}

}  // namespace

std::optional<QUrl> LeaderboardBase(const std::string& baseUrl) {
  const QUrl url(Q(baseUrl), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) return std::nullopt;
  return url;
}

QUrl UploadUrl(const QUrl& base) { return WithPath(base, "/scores"); }

QUrl HealthUrl(const QUrl& base) { return WithPath(base, "/health"); }

QUrl LeaderboardPageUrl(const QUrl& base, const LeaderboardQuery& query) {
  QUrl url = WithPath(base, "/leaderboard");
  QUrlQuery items;
  items.addQueryItem("category", Q(query.from.category));
  items.addQueryItem("product", Q(query.from.product));
  items.addQueryItem("major", Q(query.from.major));
  items.addQueryItem("minor", Q(query.from.minor));
  items.addQueryItem("difficulty", Q(query.difficulty));
  // An empty extra is left out of the query, not sent as an empty item.
  if (!query.extra.empty()) items.addQueryItem("extra", Q(query.extra));
  url.setQuery(items);
  return url;
}

QByteArray UploadBody(const ScoreUpload& u) {
  QJsonObject o;
  AddProduct(o, u.from);
  o["name"] = Q(u.name);
  // The score as the game shows it, so 0.1 travels as 0.1 and not as the
  // nearest double of a float.
  o["score"] = std::strtod(FloatText(u.score).c_str(), nullptr);
  o["gender"] = Q(u.gender);
  o["ageLabel"] = Q(u.ageLabel);
  o["email"] = Q(u.email);
  o["memo"] = Q(u.memo);
  o["difficulty"] = Q(u.difficulty);
  o["level"] = Q(u.level);
  o["playCount"] = Q(u.playCount);
  o["gameTypeText"] = Q(u.gameTypeText);
  // The replay is arbitrary bytes, so it travels as base64 text. An empty replay leaves the field
  // out.
  if (!u.replay.empty()) o["replay"] = QString::fromLatin1(QByteArray::fromStdString(u.replay).toBase64());
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A body that is not a JSON object, including an empty one, leaves both fields unset.
ServerAnswer ReadServerAnswer(const QByteArray& body) {
  ServerAnswer answer;
  const QJsonDocument doc = QJsonDocument::fromJson(body);
  if (!doc.isObject()) return answer;
  const QJsonObject o = doc.object();
  const QJsonValue code = o.value("code");
  const double c = code.toDouble();
  if (code.isDouble() && c == std::floor(c) && c >= INT32_MIN && c <= INT32_MAX) answer.code = static_cast<int32_t>(c);
  const QJsonValue description = o.value("description");
  if (description.isString()) answer.description = description.toString().toStdString();
  return answer;
}

}  // namespace parvek
