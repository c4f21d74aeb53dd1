// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which call a request is: POST /scores, GET /leaderboard, GET
// /api/leaderboard, GET /replay, GET /health, GET /favicon.ico. Any other path is 404, another method 405,
// both with the JSON error body.
#include <QByteArray>
#include <QString>
#include <QUrlQuery>

#include "server/leaderboard_service.h"
#include "server/reply.h"

namespace parvek {

struct Request {
  QByteArray method;  // "GET", "POST", ...
  QString path;
  QUrlQuery query;
  QByteArray body;
  QString client;  // the client's address
  Language language = Language::Traditional;  // from its Accept-Language
};

void Route(LeaderboardService& service, const Request& request, const Answer& answer);

}  // namespace parvek
