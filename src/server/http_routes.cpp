#include "server/http_routes.h"

#include "server/favicon.h"
#include "server/json_api.h"

namespace parvek {
namespace {

struct Route {
  const char* path;
  const char* method;
  Reply (*handle)(LeaderboardService&, const Request&);
};

const Route kRoutes[] = {
    {"/scores", "POST", [](LeaderboardService& s, const Request& r) { return s.Upload(r.body, r.client); }},
    {"/leaderboard", "GET", [](LeaderboardService& s, const Request& r) { return s.Page(r.query); }},
    {"/api/leaderboard", "GET", [](LeaderboardService& s, const Request& r) { return s.Rows(r.query); }},
    {"/health", "GET", [](LeaderboardService& s, const Request&) { return s.Health(); }},
    {"/favicon.ico", "GET", [](LeaderboardService&, const Request&) { return FaviconReply(); }},
};

}  // namespace

Reply Route(LeaderboardService& service, const Request& request) {
  for (const auto& route : kRoutes) {
    if (request.path != QLatin1String(route.path)) continue;
    if (request.method == route.method) return route.handle(service, request);
    Reply r = ErrorReply(405, QStringLiteral("這個網址不接受 %1 方法。").arg(QString::fromLatin1(request.method)));
    r.headers.emplace_back("Allow", route.method);
    return r;
  }
  return ErrorReply(404, QStringLiteral("找不到這個網址。"));
}

}  // namespace parvek
