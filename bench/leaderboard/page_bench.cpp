// SPDX-License-Identifier: GPL-3.0-or-later
// The leaderboard server's answers made from 100 rows: the HTML page (made
// again at most once a second per query, and after every upload that enters
// the top 100) and the JSON rows.
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "server/json_api.h"
#include "server/leaderboard_page.h"

namespace parvek {
namespace {

std::vector<LeaderboardRow> HundredRows() {
  std::vector<LeaderboardRow> rows;
  const int64_t now = QDateTime::currentMSecsSinceEpoch();
  for (int i = 0; i < kLeaderboardRows; ++i)
    rows.push_back({QStringLiteral("玩家%1號").arg(i), 50000.0 - i * 37.5, i % 12, QStringLiteral("雙人合作"),
                    QStringLiteral("第一次玩到這麼後面！"), now - i * 60000,
                    // Every other row verified, with its replay's link.
                    i % 2 == 0 ? QByteArray(32, static_cast<char>(i)) : QByteArray()});
  return rows;
}

// In each language (the argument): the others look their texts up.
void BM_LeaderboardPage(benchmark::State& state) {
  const auto rows = HundredRows();
  const QUrlQuery query("category=%E7%9B%8A%E6%99%BA&product=Q7N&major=3&minor=0&difficulty=hard");
  const auto language = static_cast<Language>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RenderLeaderboardPage(Difficulty::Hard, rows, query, language));
}
BENCHMARK(BM_LeaderboardPage)
    ->Arg(static_cast<int>(Language::Traditional))
    ->Arg(static_cast<int>(Language::Simplified))
    ->Arg(static_cast<int>(Language::English))
    ->Unit(benchmark::kMicrosecond);

void BM_LeaderboardJson(benchmark::State& state) {
  const auto rows = HundredRows();
  for (auto _ : state) benchmark::DoNotOptimize(LeaderboardJson(Difficulty::Hard, rows));
}
BENCHMARK(BM_LeaderboardJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parvek

BENCHMARK_MAIN();
