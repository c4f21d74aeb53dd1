// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own online service code against the real server on loopback,
// on each storage engine: an upload is accepted and listed on the page, a
// refused one shows the server's description, a stopped server gives the
// transport's code, and an accepted upload outlives the server's SIGTERM;
// the page and the descriptions follow the language the client asks for.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "server_process.h"
#include "store_engines.h"
#include "ui/online/online_score_service.h"

namespace parvek {
namespace {

ScoreUpload GameUpload(const std::string& name, float score) {
  ScoreUpload u;
  u.name = name;
  u.score = score;
  u.gender = "female";
  u.ageLabel = AgeLabel("18");
  u.email = "mei@example.tw";
  u.memo = "第一次上榜";
  u.difficulty = "hard";
  u.level = "4";
  u.playCount = "12";
  u.gameTypeText = "單人";
  return u;
}

class EndToEndTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::Postgresql) NeedPostgresql();
    if (IsSkipped() || HasFatalFailure()) return;
    // The server makes its own tables; the test starts from an empty database.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(OpenEmptyStore(GetParam(), dir_)));
    transfer_.setProxy(QNetworkProxy::NoProxy);
    access_.transfer = &transfer_;
    access_.openUrl = [this](const QUrl& url) {
      opened_.push_back(url);
      return true;
    };
    Start();
  }
  void Start() {
    const QStringList storage =
        GetParam() == Engine::Sqlite ? QStringList{"--data-dir", QString::fromStdString((dir_.path() / "data").string())}
                                     : QStringList{"--database", PostgresqlTestUrl()};
    server_ = std::make_unique<ServerProcess>(storage);
    ASSERT_TRUE(server_->started());
    access_.baseUrl = server_->url().toStdString();
  }
  struct Fetched {
    QByteArray body;
    QByteArray contentLanguage;
    QByteArray vary;
  };
  // What a browser sending `acceptLanguage` gets.
  Fetched Fetch(const QUrl& url, const QByteArray& acceptLanguage) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Language", acceptLanguage);
    QNetworkReply* reply = transfer_.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    reply->deleteLater();
    return {reply->readAll(), reply->rawHeader("Content-Language"), reply->rawHeader("Vary")};
  }
  QByteArray Get(const QUrl& url) { return Fetch(url, "zh-TW").body; }

  TempDir dir_;
  QNetworkAccessManager transfer_;
  OnlineAccess access_;
  std::vector<QUrl> opened_;
  std::unique_ptr<ServerProcess> server_;
  OnlineResult result_;
};

TEST_P(EndToEndTest, AnUploadIsAcceptedAndThePageTheGameOpensListsIt) {
  OnlineScoreService service(access_);
  result_ = service.UploadScore(GameUpload("林小美", 4321.5f));
  ASSERT_TRUE(result_.done) << result_.description;
  EXPECT_NE(result_.description.find("第 1 名"), std::string::npos) << result_.description;
  result_ = service.ShowLeaderboard(MakeLeaderboardQuery("hard"));
  ASSERT_TRUE(result_.done);
  ASSERT_EQ(opened_.size(), 1u);
  const QString page = QString::fromUtf8(Get(opened_[0]));
  EXPECT_TRUE(page.contains("林小美"));
  EXPECT_TRUE(page.contains("4,321.5"));
  EXPECT_TRUE(page.contains("第一次上榜"));

  // The menu's "Normal" page opens too, on its own tab.
  result_ = service.ShowLeaderboard(MakeLeaderboardQuery("Normal"));
  ASSERT_TRUE(result_.done);
  EXPECT_TRUE(Get(opened_[1]).contains("data-difficulty=\"normal\""));
  EXPECT_TRUE(server_->Output().contains("POST /scores 201"));
  EXPECT_TRUE(server_->Output().contains("GET /leaderboard 200"));
}

TEST_P(EndToEndTest, ARefusedUploadShowsTheServersDescription) {
  OnlineScoreService service(access_);
  ScoreUpload upload = GameUpload("林小美", 1);
  upload.level = "12";
  result_ = service.UploadScore(upload);
  EXPECT_FALSE(result_.done);
  EXPECT_EQ(result_.code, kCodeDescriptionOnly);
  EXPECT_NE(result_.description.find("0 到 11"), std::string::npos) << result_.description;
  EXPECT_TRUE(server_->Output().contains("POST /scores 400"));
}

TEST_P(EndToEndTest, AnAcceptedUploadOutlivesTheServersStopAndAStoppedServerGivesTheTransportsCode) {
  OnlineScoreService service(access_);
  result_ = service.UploadScore(GameUpload("留下來", 99));
  ASSERT_TRUE(result_.done) << result_.description;
  EXPECT_EQ(server_->Stop(), 0);
  EXPECT_TRUE(server_->Output().contains("stopped"));

  result_ = service.UploadScore(GameUpload("沒人聽", 1));
  EXPECT_FALSE(result_.done);
  EXPECT_EQ(result_.code, 1);  // connection refused
  EXPECT_NE(result_.description.find("無法連上"), std::string::npos);

  Start();
  const QByteArray rows = Get(QUrl(server_->url() + "/api/leaderboard?difficulty=hard"));
  EXPECT_TRUE(rows.contains("留下來")) << rows.constData();
  EXPECT_FALSE(rows.contains("沒人聽"));
}

TEST_P(EndToEndTest, ThePageAndTheDescriptionsFollowTheLanguageAskedFor) {
  struct Case {
    QByteArray asked;  // the game's language, and then the browser's header
    QByteArray tag;
    const char* refused;
    const char* accepted;
    const char* heading;
  };
  const Case cases[] = {
      {"zh-TW", "zh-Hant-TW", "「關卡」(level)必須是 0 到 11 的整數。", "目前在「困難」排第 1 名！", "<h1>Parvek 網路排行榜</h1>"},
      {"zh-CN", "zh-Hans-CN", "“关卡”(level)必须是 0 到 11 的整数。", "目前在“困难”排第 1 名！", "<h1>Parvek 网络排行榜</h1>"},
      {"en", "en", "“Level” (level) must be a whole number from 0 to 11.", "number 1 in Hard!",
       "<h1>Parvek Online Leaderboard</h1>"},
      // A browser's own list: English is the best of what it names that we have.
      {"fr-FR,fr;q=0.9,en-US;q=0.8,zh-TW;q=0.5", "en", "must be a whole number", "number 1 in Hard!",
       "<h1>Parvek Online Leaderboard</h1>"},
  };
  OnlineScoreService service(access_);
  float score = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked.toStdString());
    access_.languageTag = c.asked;
    ScoreUpload upload = GameUpload(c.asked.toStdString(), 1);
    upload.level = "12";
    result_ = service.UploadScore(upload);
    EXPECT_FALSE(result_.done);
    EXPECT_NE(result_.description.find(c.refused), std::string::npos) << result_.description;

    // Each score the best so far, so that it is first.
    score += 1000;
    result_ = service.UploadScore(GameUpload(c.asked.toStdString(), score));
    ASSERT_TRUE(result_.done) << result_.description;
    EXPECT_NE(result_.description.find(c.accepted), std::string::npos) << result_.description;

    const Fetched page = Fetch(QUrl(server_->url() + "/leaderboard?difficulty=hard"), c.asked);
    EXPECT_TRUE(page.body.contains("<html lang=\"" + c.tag + "\">"));
    EXPECT_TRUE(page.body.contains(c.heading)) << page.body.left(200).constData();
    EXPECT_EQ(page.contentLanguage, c.tag);
    EXPECT_EQ(page.vary, "Accept-Language");
    // The player's own words stay as they were, and so do the values in the
    // JSON rows.
    EXPECT_TRUE(page.body.contains("第一次上榜"));
    const Fetched rows = Fetch(QUrl(server_->url() + "/api/leaderboard?difficulty=hard&limit=1"), c.asked);
    EXPECT_TRUE(rows.body.contains("\"difficulty\":\"hard\"")) << rows.body.constData();
    EXPECT_TRUE(rows.body.contains("\"gameType\":\"單人\""));
  }
  // A header naming none of ours: Traditional Chinese.
  for (const QByteArray& asked : {QByteArray("*"), QByteArray("de-DE, ja;q=0.5")})
    EXPECT_EQ(Fetch(QUrl(server_->url() + "/leaderboard"), asked).contentLanguage, "zh-Hant-TW") << asked.constData();
}

INSTANTIATE_TEST_SUITE_P(Engines, EndToEndTest, ::testing::Values(Engine::Sqlite, Engine::Postgresql),
                         [](const auto& info) { return std::string(EngineName(info.param)); });

}  // namespace
}  // namespace parvek
