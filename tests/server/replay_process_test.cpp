// SPDX-License-Identifier: GPL-3.0-or-later
// The real server with --require-replay, over HTTP: a whole game's replay
// fits the body limit and is verified on the server's worker, a forged score
// and an upload without replay are refused, and the stored replay comes back
// byte for byte.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "harness/temp_dir.h"
#include "server/upload_validator.h"
#include "server_calls.h"
#include "server_process.h"
#include "support/replay_worlds.h"

namespace parvek {
namespace {

struct Answered {
  int status = 0;
  QByteArray body;
  QByteArray contentType;
};

class ReplayProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    network_.setProxy(QNetworkProxy::NoProxy);
    server_ = std::make_unique<ServerProcess>(
        QStringList{"--data-dir", QString::fromStdString(dir_.path().string()), "--require-replay", "--no-relay"});
    ASSERT_TRUE(server_->started());
  }
  Answered Wait(QNetworkReply* reply) {
    EXPECT_TRUE(ProcessUntil([reply] { return reply->isFinished(); }, 30000));
    Answered a{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
               reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return a;
  }
  Answered Post(const QJsonObject& upload) {
    QNetworkRequest request(QUrl(server_->url() + "/scores"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // As the game sends its language; Qt would send the machine's.
    request.setRawHeader("Accept-Language", "zh-TW");
    return Wait(network_.post(request, QJsonDocument(upload).toJson(QJsonDocument::Compact)));
  }
  Answered Get(const QString& pathAndQuery) { return Wait(network_.get(QNetworkRequest(QUrl(server_->url() + pathAndQuery)))); }

  TempDir dir_;
  QNetworkAccessManager network_;
  std::unique_ptr<ServerProcess> server_;
};

TEST_F(ReplayProcessTest, AWholeGameIsVerifiedAndAForgeryOrAnUploadWithoutItsGameIsNot) {
  const QByteArray file = QByteArray::fromStdString(EncodeReplay(AFullGame()));
  const QJsonObject upload = ReplayUpload(AFullGame().header, file);
  EXPECT_LE(QJsonDocument(upload).toJson(QJsonDocument::Compact).size(), kMaxUploadBytes);

  QJsonObject forged = upload;
  forged["score"] = static_cast<double>(AFullGame().header.score) * 2;
  const Answered refused = Post(forged);
  EXPECT_EQ(refused.status, 400) << refused.body.toStdString();
  EXPECT_TRUE(QJsonDocument::fromJson(refused.body)["description"].toString().contains("分數"));
  EXPECT_EQ(Post(ReplayUpload(AFullGame().header, {})).status, 400);
  EXPECT_TRUE(QJsonDocument::fromJson(Get("/api/leaderboard?difficulty=easy").body)["scores"].toArray().isEmpty());

  const Answered taken = Post(upload);
  ASSERT_EQ(taken.status, 201) << taken.body.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(Get("/api/leaderboard?difficulty=easy&verified=1").body)["scores"].toArray();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0].toObject()["verified"].toBool());
  const Answered download = Get(rows[0].toObject()["replay"].toString());
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.contentType, "application/x-parvek-replay");
  EXPECT_EQ(download.body, file);
  EXPECT_EQ(server_->Stop(), 0);
}

}  // namespace
}  // namespace parvek
