// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http_routes.h"

#include "server/favicon.h"
#include "server/json_api.h"
#include "server/server_texts.h"

namespace parvek {
namespace {

// A path, the one method it takes, and the handler for it; each handler must pass the Answer
// callback a Reply, either at once (Page, Rows, Health, the icon) or through the service (Upload,
// Replay), which may answer later.
struct Route {
  const char* path;
  const char* method;
  void (*handle)(LeaderboardService&, const Request&, const Answer&);
};

// Searched in order, and the first entry whose path matches decides, so a path listed twice would
// never reach its second entry's method.
const Route kRoutes[] = {
    {"/scores", "POST",
     [](LeaderboardService& s, const Request& r, const Answer& a) { s.Upload(r.body, r.client, r.language, a); }},
    {"/leaderboard", "GET", [](LeaderboardService& s, const Request& r, const Answer& a) { a(s.Page(r.query, r.language)); }},
    {"/api/leaderboard", "GET", [](LeaderboardService& s, const Request& r, const Answer& a) { a(s.Rows(r.query, r.language)); }},
    {"/replay", "GET", [](LeaderboardService& s, const Request& r, const Answer& a) { s.Replay(r.query, r.language, a); }},
    {"/health", "GET", [](LeaderboardService& s, const Request&, const Answer& a) { a(s.Health()); }},
    {"/favicon.ico", "GET", [](LeaderboardService&, const Request&, const Answer& a) { a(FaviconReply()); }},
};

}  // namespace

void Route(LeaderboardService& service, const Request& request, const Answer& answer) {
  for (const auto& route : kRoutes) {
    // An exact, case-sensitive match on the path alone; the query was already split into
    // request.query.
    if (request.path != QLatin1String(route.path)) continue;
    if (request.method == route.method) return route.handle(service, request, answer);
    // Path known, method not: for example, DELETE /health answers 405 with Allow: GET.
    Reply r = ErrorReply(
        405, Phrase(request.language, "這個網址不接受 %1 方法。").arg(QString::fromLatin1(request.method)),
        request.language);
    r.headers.emplace_back("Allow", route.method);
    return answer(std::move(r));
  }
  // Reached only when no entry's path matched.
  answer(ErrorReply(404, Phrase(request.language, "找不到這個網址。"), request.language));
}

}  // namespace parvek
