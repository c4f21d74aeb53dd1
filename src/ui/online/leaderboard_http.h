// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The leaderboard server's HTTP API, apart from the transport: where the calls
// go, the body of an upload, and how the server's answers read.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/online/online_score.h"

namespace parvek {

// The server's base URL when it is an http or https URL with a host.
std::optional<QUrl> LeaderboardBase(const std::string& baseUrl);

// POST {base}/scores
QUrl UploadUrl(const QUrl& base);
// GET {base}/health
QUrl HealthUrl(const QUrl& base);
// GET {base}/leaderboard?category=..&product=..&major=..&minor=..&difficulty=..
// (&extra=.. when it is not empty): the page a browser shows.
QUrl LeaderboardPageUrl(const QUrl& base, const LeaderboardQuery& query);

// The upload as a JSON object of the game's values, under the names the
// calls give them.
QByteArray UploadBody(const ScoreUpload& upload);

// What the server said: a JSON object with an optional integer "code" and an
// optional text "description". Anything else in the body is ignored.
struct ServerAnswer {
  std::optional<int32_t> code;
  std::optional<std::string> description;
};
ServerAnswer ReadServerAnswer(const QByteArray& body);

}  // namespace parvek
