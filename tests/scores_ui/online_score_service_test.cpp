// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/online/online_score_service.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>

#include "scores_ui/support/loopback_http_server.h"
#include "ui/online/leaderboard_http.h"

namespace parvek {
namespace {

ScoreUpload SampleUpload() {
  ScoreUpload u;
  u.name = "王小明";
  u.score = 12345;
  u.gender = "male";
  u.ageLabel = "41 歲以上";
  u.email = "ming@example.tw";
  // The quote and the backslash make the JSON body escape them; the field check below proves they
  // round-trip unchanged.
  u.memo = "加油\"\\";
  u.difficulty = "hard";
  u.level = "7";
  u.playCount = "23";
  u.gameTypeText = "單人";
  return u;
}

class OnlineScoreServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    transfer_.setProxy(QNetworkProxy::NoProxy);
    access_.transfer = &transfer_;
    // The base carries a path, so the tests can check that the upload and leaderboard URLs keep
    // it.
    access_.baseUrl = (server_.url() + "/parvek/").toStdString();
    access_.openUrl = [this](const QUrl& url) {
      opened_.push_back(url);
      // openSucceeds_ lets a test make the browser launch fail without any browser running.
      return openSucceeds_;
    };
  }

  LoopbackHttpServer server_;
  QNetworkAccessManager transfer_;
  OnlineAccess access_;
  std::vector<QUrl> opened_;
  bool openSucceeds_ = true;
  OnlineResult result_;
};

TEST_F(OnlineScoreServiceTest, UploadPostsTheGameAsJsonAndIsBusyMeanwhile) {
  OnlineScoreService service(access_);
  std::optional<OnlineState> statusDuring;
  // statusDuring stays empty if no request ever arrives, so the check below also proves that the
  // request was made.
  server_.onRequest = [&] { statusDuring = service.CheckStatus(); };
  server_.answer = R"({"description":"第 3 名！"})";

  result_ = service.UploadScore(SampleUpload());
  EXPECT_TRUE(result_.done);
  EXPECT_EQ(result_.description, "第 3 名！");
  EXPECT_EQ(statusDuring, OnlineState::Uploading);
  // Once UploadScore has returned, the service must no longer report Uploading.
  EXPECT_NE(service.CheckStatus(), OnlineState::Uploading);

  ASSERT_EQ(server_.requests.size(), 1u);
  const auto& r = server_.requests[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/parvek/scores");
  EXPECT_TRUE(r.contentType.startsWith("application/json"));
  const QJsonObject o = QJsonDocument::fromJson(r.body).object();
  // category, product, major and minor are absent from SampleUpload. The service must add them
  // itself.
  const std::pair<const char*, QString> texts[] = {
      {"category", "益智"},      {"product", "Q7N"},        {"major", "3"},         {"minor", "0"},
      {"name", "王小明"},        {"gender", "male"},        {"ageLabel", "41 歲以上"}, {"email", "ming@example.tw"},
      {"memo", "加油\"\\"},      {"difficulty", "hard"},    {"level", "7"},         {"playCount", "23"},
      {"gameTypeText", "單人"},
  };
  for (const auto& [key, value] : texts) EXPECT_EQ(o.value(key).toString(), value) << key;
  EXPECT_EQ(o.value("score").toDouble(), 12345);
}

TEST_F(OnlineScoreServiceTest, ASuccessWithoutADescriptionSaysItWasUploaded) {
  // An empty 200 body carries no description, so the service falls back to its own success text.
  server_.answer = "";
  result_ = OnlineScoreService(access_).UploadScore(SampleUpload());
  EXPECT_TRUE(result_.done);
  EXPECT_EQ(result_.description, "分數已上傳到網路排行榜.");
}

TEST_F(OnlineScoreServiceTest, RefusalsCarryTheServersCodeOrTheHttpStatus) {
  struct Case {
    int status;
    QByteArray answer;
    int32_t code;
    std::string description;
  };
  // The server's code and description are used only when the body is JSON with an integer code.
  // Otherwise the HTTP status becomes the code, and a generic text names it. For example,
  // {"code":"7"} with status 404 gives code 404 and "(HTTP 404)".
  const Case cases[] = {
      {503, R"({"code":7,"description":"維護中"})", 7, "維護中"},
      {400, R"({"code":99,"description":"名稱不雅"})", 99, "名稱不雅"},
      {500, "Internal error", 500, "網路排行榜伺服器不接受這次上傳 (HTTP 500)."},
      {404, R"({"code":"7"})", 404, "網路排行榜伺服器不接受這次上傳 (HTTP 404)."},
  };
  for (const Case& c : cases) {
    server_.status = c.status;
    server_.answer = c.answer;
    result_ = OnlineScoreService(access_).UploadScore(SampleUpload());
    EXPECT_FALSE(result_.done) << c.status;
    EXPECT_EQ(result_.code, c.code) << c.status;
    EXPECT_EQ(result_.description, c.description) << c.status;
  }
}

TEST_F(OnlineScoreServiceTest, AServerThatIsNotThereIsATransportError) {
  // Nothing listens on ClosedLoopbackPort, so the connection is refused and Qt's
  // ConnectionRefusedError becomes the result code.
  access_.baseUrl = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort());
  result_ = OnlineScoreService(access_).UploadScore(SampleUpload());
  EXPECT_FALSE(result_.done);
  EXPECT_EQ(result_.code, QNetworkReply::ConnectionRefusedError);
  EXPECT_EQ(result_.description.rfind("無法連上網路排行榜伺服器: ", 0), 0u) << result_.description;
}

TEST_F(OnlineScoreServiceTest, WithoutAUsableUrlEveryCallSaysSoWithCode99) {
  // nullopt means no server is set. The other three fail as an HTTP base: a wrong scheme, no host,
  // and text that is no URL.
  const std::optional<std::string> urls[] = {std::nullopt, "ftp://example.tw/", "http://", "not a url"};
  for (const auto& url : urls) {
    access_.baseUrl = url;
    OnlineScoreService service(access_);
    result_ = service.UploadScore(SampleUpload());
    EXPECT_FALSE(result_.done);
    EXPECT_EQ(result_.code, 99);
    const std::string uploadText = result_.description;
    // ShowLeaderboard goes through the same base check on the same service and must fail the same
    // way.
    result_ = service.ShowLeaderboard(MakeLeaderboardQuery("Normal"));
    EXPECT_FALSE(result_.done);
    EXPECT_EQ(result_.code, 99);
    // Only a missing address gives a text specific to each action. An invalid address gives one
    // text followed by the address itself.
    if (!url) {
      EXPECT_EQ(uploadText.rfind("沒有設定網路排行榜伺服器，無法上傳分數。", 0), 0u) << uploadText;
      EXPECT_EQ(result_.description.rfind("沒有設定網路排行榜伺服器，無法觀看網路排行榜。", 0), 0u) << result_.description;
    } else {
      EXPECT_EQ(uploadText, "網路排行榜伺服器的網址無效: " + *url);
    }
  }
  // An unusable address must stop every call before any request is sent or any page is opened.
  EXPECT_TRUE(server_.requests.empty());
  EXPECT_TRUE(opened_.empty());
}

TEST_F(OnlineScoreServiceTest, ShowingTheLeaderboardOpensItsPageInTheBrowser) {
  OnlineScoreService service(access_);
  result_ = service.ShowLeaderboard(MakeLeaderboardQuery("Normal"));
  EXPECT_TRUE(result_.done);
  ASSERT_EQ(opened_.size(), 1u);
  const QUrl& page = opened_[0];
  EXPECT_EQ(page.path(), "/parvek/leaderboard");
  const QUrlQuery query(page);
  // FullyDecoded is needed because the non-ASCII category would otherwise come back
  // percent-encoded.
  EXPECT_EQ(query.queryItemValue("category", QUrl::FullyDecoded), "益智");
  EXPECT_EQ(query.queryItemValue("product"), "Q7N");
  EXPECT_EQ(query.queryItemValue("major"), "3");
  EXPECT_EQ(query.queryItemValue("minor"), "0");
  EXPECT_EQ(query.queryItemValue("difficulty"), "Normal");
  EXPECT_FALSE(query.hasQueryItem("extra"));

  // A browser that fails to open turns into code 100, with a text that starts with the server's
  // address.
  openSucceeds_ = false;
  result_ = service.ShowLeaderboard(MakeLeaderboardQuery("easy"));
  EXPECT_FALSE(result_.done);
  EXPECT_EQ(result_.code, 100);
  EXPECT_EQ(result_.description.rfind("無法開啟瀏覽器顯示網路排行榜: " + server_.url().toStdString(), 0), 0u);
}

TEST(LeaderboardHttp, UrlsKeepTheBasePath) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://h", "http://h/scores"},
      {"http://h/", "http://h/scores"},
      {"https://h:8443/a/b//", "https://h:8443/a/b/scores"},
      {"http://h/x?y=1#z", "http://h/x/scores"},
  };
  for (const auto& [base, upload] : cases) {
    const auto url = LeaderboardBase(base);
    ASSERT_TRUE(url) << base;
    EXPECT_EQ(UploadUrl(*url).toString().toStdString(), upload);
  }
}

TEST(LeaderboardHttp, AnswersAreReadLeniently) {
  struct Case {
    QByteArray body;
    std::optional<int32_t> code;
    std::optional<std::string> description;
  };
  // A code is taken only when it is an integer that fits in int32, and a description only when it
  // is a string. A fractional code or 1e12 gives no code, and 7 as a description gives none. A
  // non-object, an empty body and a truncated body each give neither.
  const Case cases[] = {
      {R"({"code":12,"description":"好"})", 12, "好"},
      {R"({"code":-3})", -3, std::nullopt},
      {R"({"code":1.5,"description":7})", std::nullopt, std::nullopt},
      {R"({"code":1e12})", std::nullopt, std::nullopt},
      {R"(["code",1])", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"{\"description\":\"a", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const ServerAnswer a = ReadServerAnswer(c.body);
    EXPECT_EQ(a.code, c.code) << c.body.toStdString();
    EXPECT_EQ(a.description, c.description) << c.body.toStdString();
  }
}

}  // namespace
}  // namespace parvek
