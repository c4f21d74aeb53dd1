// SPDX-License-Identifier: GPL-3.0-or-later
// The API through its routes, on an SQLite store and a clock the test moves:
// uploads through the limits, the page and the JSON rows, the error bodies.
#include "server/leaderboard_service.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "server/http_routes.h"
#include "server/upload_validator.h"
#include "store_engines.h"

namespace parvek {
namespace {

// Each test drives a LeaderboardService over a fresh SQLite store through Route, the same entry
// point the HTTP server uses, then reads what it answered. The fixture's clock returns now_, so a
// test passes time by adding to now_ instead of sleeping. Upload builds the body the game sends,
// with level 5 and the same other fields every time. So two calls with the same name, score and
// difficulty give the same bytes, which the repeat tests rely on. Names lists the JSON rows' names
// in the order listed.
QByteArray Upload(const QString& name, double score, const QString& difficulty = "hard") {
  QJsonObject o{{"category", "益智"}, {"product", "Q7N"},    {"major", "3"},           {"minor", "0"},
                {"name", name},       {"score", score},      {"gender", "female"},     {"ageLabel", "noChoose"},
                {"email", "a@b.tw"},  {"memo", "嗨"},        {"difficulty", difficulty}, {"level", "5"},
                {"playCount", "3"},   {"gameTypeText", "單人"}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// An invalid or non-object body parses to an empty object, so a field read from it gives 0 or an
// empty string and the test's comparison fails rather than crashing.
QJsonObject Json(const Reply& r) { return QJsonDocument::fromJson(r.body).object(); }

class LeaderboardServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = OpenEmptyStore(Engine::Sqlite, dir_);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(opened));
    store_ = std::move(std::get<0>(opened));
    // The 10 is how many uploads one address may make per minute, as the rate-limit test counts.
    // The clock lambda captures this, so it reads now_ as the test has last set it.
    service_ = std::make_unique<LeaderboardService>(*store_, 10, [this] { return now_; });
  }
  Reply Call(const QByteArray& method, const QString& path, const QString& query = {}, const QByteArray& body = {},
             const QString& client = "192.0.2.1") {
    Reply reply;
    bool answered = false;
    // Route answers through the callback. With the service built in SetUp, that happens before
    // Route returns, which answered checks; an unanswered call returns a default Reply.
    Route(*service_, {method, path, QUrlQuery(query), body, client}, [&](Reply r) {
      reply = std::move(r);
      answered = true;
    });
    EXPECT_TRUE(answered) << path.toStdString();
    return reply;
  }
  Reply Post(const QByteArray& body, const QString& client = "192.0.2.1") {
    return Call("POST", "/scores", {}, body, client);
  }
  QStringList Names(const QString& difficulty = "hard") {
    QStringList names;
    for (const QJsonValue& row : Json(Call("GET", "/api/leaderboard", "difficulty=" + difficulty))["scores"].toArray())
      names << row["name"].toString();
    return names;
  }

  TempDir dir_;
  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<LeaderboardService> service_;
  // Milliseconds: the one-minute tests step it by 30 000 and 60 000.
  int64_t now_ = 1'700'000'000'000;
};

TEST_F(LeaderboardServiceTest, AnAcceptedUploadIsListedWithItsRank) {
  EXPECT_EQ(Post(Upload("甲", 300)).status, 201);
  now_ += 10;
  const Reply second = Post(Upload("乙", 500));
  EXPECT_EQ(second.status, 201);
  EXPECT_EQ(Json(second)["rank"].toInt(), 1);
  EXPECT_TRUE(Json(second)["description"].toString().contains("第 1 名"));
  now_ += 10;
  // Ties go below the earlier upload.
  EXPECT_EQ(Json(Post(Upload("丙", 300)))["rank"].toInt(), 3);
  EXPECT_EQ(Names(), (QStringList{"乙", "甲", "丙"}));

  // The API takes the difficulty in any case, and limit=1 trims the list to the top row.
  const QJsonObject top = Json(Call("GET", "/api/leaderboard", "difficulty=HARD&limit=1"));
  ASSERT_EQ(top["scores"].toArray().size(), 1);
  const QJsonObject row = top["scores"][0].toObject();
  EXPECT_EQ(row["rank"].toInt(), 1);
  EXPECT_EQ(row["score"].toDouble(), 500);
  EXPECT_EQ(row["level"].toInt(), 5);
  EXPECT_EQ(row["memo"].toString(), "嗨");
  // What a player gave privately is never shown.
  EXPECT_FALSE(row.contains("email"));
  EXPECT_FALSE(Call("GET", "/leaderboard", "difficulty=hard").body.contains("a@b.tw"));
}

TEST_F(LeaderboardServiceTest, ARefusedUploadStoresNothingAndSaysWhyForTheGame) {
  const QByteArray bad[] = {Upload("甲", -5), Upload("甲", 1e9), "{", Upload("", 10), QByteArray(5000, '{')};
  for (const QByteArray& body : bad) {
    const Reply r = Post(body);
    EXPECT_GE(r.status, 400);
    EXPECT_LT(r.status, 500);
    EXPECT_EQ(Json(r)["code"].toInt(), 99);
    EXPECT_FALSE(Json(r)["description"].toString().isEmpty());
  }
  EXPECT_TRUE(Names().isEmpty());
}

TEST_F(LeaderboardServiceTest, TheSameUploadWithinAMinuteIsStoredOnce) {
  EXPECT_EQ(Post(Upload("甲", 300), "192.0.2.1").status, 201);
  // The repeat comes from a second address, so the check matches the upload's content, not who
  // sent it.
  now_ += 30000;
  const Reply repeat = Post(Upload("甲", 300), "192.0.2.2");
  EXPECT_EQ(repeat.status, 200);
  EXPECT_TRUE(Json(repeat)["description"].toString().contains("只會記一次"));
  EXPECT_EQ(Names().size(), 1);
  now_ += 30000;
  // 60 000 ms after the stored upload, the same body counts as new. The refused repeat at 30 000
  // ms did not restart the window, and exactly one minute is already outside it.
  EXPECT_EQ(Post(Upload("甲", 300)).status, 201);
  EXPECT_EQ(Names().size(), 2);
}

TEST_F(LeaderboardServiceTest, ARepeatAfterARestartIsStillStoredOnce) {
  EXPECT_EQ(Post(Upload("甲", 300)).status, 201);
  // The service holds a reference to *store_, so it is destroyed first. After that, the repeat
  // check has only what the reopened store kept.
  service_.reset();
  store_.reset();
  auto reopened = ReopenStore(Engine::Sqlite, dir_);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(reopened));
  store_ = std::move(std::get<0>(reopened));
  now_ += 30000;
  service_ = std::make_unique<LeaderboardService>(*store_, 10, [this] { return now_; });
  // 30 000 ms after the first upload, a service that never saw it still answers 200. So the repeat
  // window is read from the stored rows, not from the old service's memory.
  EXPECT_EQ(Post(Upload("甲", 300)).status, 200);
  now_ += 30000;
  EXPECT_EQ(Post(Upload("甲", 300)).status, 201);
  EXPECT_EQ(Names().size(), 2);
}

// Uploads that arrive together wait for one commit, and none is answered
// before it; the same one twice among them is stored once.
TEST_F(LeaderboardServiceTest, UploadsThatArriveTogetherAreStoredInOneCommitAndAnsweredAfterIt) {
  std::vector<std::function<void()>> held;
  // The last argument receives the commit the service wants run later. Holding it lets the test
  // decide when the batch is written and answered.
  service_ = std::make_unique<LeaderboardService>(
      *store_, 10, [this] { return now_; }, nullptr, [&held](std::function<void()> call) { held.push_back(call); });
  std::vector<int> statuses;
  const QByteArray bodies[] = {Upload("甲", 300), Upload("乙", 200), Upload("甲", 300)};
  for (const QByteArray& body : bodies)
    service_->Upload(body, "192.0.2.1", Language::Traditional, [&](const Reply& r) { statuses.push_back(r.status); });
  // Nothing is answered while the commit is held, and all three uploads share one held call.
  EXPECT_TRUE(statuses.empty());
  ASSERT_EQ(held.size(), 1u);
  held.front()();
  // Answers come in arrival order. The third body, a copy of the first in the same batch, gets 200
  // as a repeat and is not stored, which leaves 2 rows.
  EXPECT_EQ(statuses, (std::vector<int>{201, 201, 200}));
  const auto rows = store_->Top(Difficulty::Hard, kLeaderboardRows);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->size(), 2u);
}

TEST_F(LeaderboardServiceTest, TooManyUploadsFromOneAddressAreRefusedForAMinute) {
  // now_ does not move here, so all ten fall in one minute. Distinct names and scores keep the
  // repeat check out of the count.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Post(Upload(QString("p%1").arg(i), i)).status, 201) << i;
  const Reply refused = Post(Upload("p10", 10));
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(Json(refused)["code"].toInt(), 99);
  EXPECT_TRUE(Json(refused)["description"].toString().contains("一分鐘"));
  // Besides the language headers each reply here carries, the refusal gives Retry-After of 60
  // seconds.
  EXPECT_EQ(refused.headers, (std::vector<std::pair<QByteArray, QByteArray>>{
                                 {"Content-Language", "zh-Hant-TW"}, {"Vary", "Accept-Language"}, {"Retry-After", "60"}}));
  // The limit is per address: another address is accepted at the same moment.
  EXPECT_EQ(Post(Upload("other", 10), "192.0.2.9").status, 201);
  now_ += 60000;
  EXPECT_EQ(Post(Upload("p10", 10)).status, 201);
  // The ten first uploads, the other address's one and p10 after the minute make 12 rows.
  EXPECT_EQ(Names().size(), 12);
}

TEST_F(LeaderboardServiceTest, ThePageShowsTheAskedDifficultyInAnyCase) {
  Post(Upload("<script>alert(1)</script>", 700, "normal"));
  Post(Upload("hard-player", 800, "hard"), "192.0.2.3");
  const Reply page = Call("GET", "/leaderboard", "category=益智&product=Q7N&major=3&minor=0&difficulty=Normal");
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(page.contentType.startsWith("text/html"));
  const QString html = QString::fromUtf8(page.body);
  EXPECT_TRUE(html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_FALSE(html.contains("<script>"));
  // Only the asked difficulty's rows are on the page, so the hard row is left out.
  EXPECT_FALSE(html.contains("hard-player"));
  EXPECT_TRUE(html.contains("data-difficulty=\"normal\""));
  // The page kept from the last answer gives way to one with the new row.
  Post(Upload("後來的人", 900, "normal"), "192.0.2.4");
  EXPECT_TRUE(QString::fromUtf8(Call("GET", "/leaderboard", "category=益智&product=Q7N&major=3&minor=0&difficulty=Normal").body)
                  .contains("後來的人"));
  // A page without a difficulty, or with an unknown one, shows Normal.
  EXPECT_TRUE(Call("GET", "/leaderboard").body.contains("data-difficulty=\"normal\""));
  // The API answers 400 for a missing or unknown difficulty, but the page falls back to Normal.
  EXPECT_TRUE(Call("GET", "/leaderboard", "difficulty=x").body.contains("data-difficulty=\"normal\""));
}

TEST_F(LeaderboardServiceTest, ErrorsAnswerWithTheJsonBody) {
  const struct {
    QByteArray method;
    QString path;
    QString query;
    int status;
  } cases[] = {
      {"GET", "/nothing", "", 404},
      {"GET", "/scores", "", 405},
      {"DELETE", "/leaderboard", "", 405},
      {"POST", "/health", "", 405},
      {"GET", "/api/leaderboard", "", 400},
      {"GET", "/api/leaderboard", "difficulty=insane", 400},
      {"GET", "/api/leaderboard", "difficulty=easy&limit=0", 400},
      {"GET", "/api/leaderboard", "difficulty=easy&limit=101", 400},
      {"GET", "/api/leaderboard", "difficulty=easy&limit=x", 400},
  };
  for (const auto& c : cases) {
    const Reply r = Call(c.method, c.path, c.query);
    EXPECT_EQ(r.status, c.status) << c.method.constData() << " " << c.path.toStdString();
    // Each error here, 404 and 405 included, is JSON with code 99: the same shape the game reads
    // for a refused upload.
    EXPECT_TRUE(r.contentType.startsWith("application/json"));
    EXPECT_EQ(Json(r)["code"].toInt(), 99);
    EXPECT_FALSE(Json(r)["description"].toString().isEmpty());
  }
  const Reply wrongMethod = Call("GET", "/scores");
  EXPECT_EQ(wrongMethod.headers, (std::vector<std::pair<QByteArray, QByteArray>>{
                                     {"Content-Language", "zh-Hant-TW"}, {"Vary", "Accept-Language"}, {"Allow", "POST"}}));
  // Health reports the service and the upload path separately.
  EXPECT_EQ(Json(Call("GET", "/health")), (QJsonObject{{"status", "ok"}, {"uploads", "ok"}}));
}

TEST_F(LeaderboardServiceTest, ThePageHasTheGamesIcon) {
  const Reply icon = Call("GET", "/favicon.ico");
  EXPECT_EQ(icon.status, 200);
  EXPECT_EQ(icon.contentType, "image/png");
  // The body must open with the standard eight-byte PNG signature.
  EXPECT_TRUE(icon.body.startsWith("\x89PNG\r\n\x1a\n"));
}

TEST_F(LeaderboardServiceTest, OnlyTheBestHundredAreListedAndRanked) {
  for (int i = 0; i < 105; ++i) {
    // Each upload comes from its own address, so the per-address limit of 10 never trips. The
    // score 1000 - i makes p0 best, and p100 to p104 fall outside the kLeaderboardRows best and
    // get rank 0.
    const Reply r = Post(Upload(QString("p%1").arg(i), 1000 - i), QString("10.0.0.%1").arg(i));
    ASSERT_EQ(r.status, 201);
    EXPECT_EQ(Json(r)["rank"].toInt(), i < kLeaderboardRows ? i + 1 : 0) << i;
    now_ += 1;
  }
  EXPECT_EQ(Names().size(), kLeaderboardRows);
  // The rows kept in memory match the store's once they are read again.
  now_ += 5000;
  EXPECT_EQ(Names().size(), kLeaderboardRows);
  // Rank order survives the reread: p0 with 1000 first, p99 with 901 last.
  EXPECT_EQ(Names().front(), "p0");
  EXPECT_EQ(Names().back(), "p99");
}

}  // namespace
}  // namespace parvek
