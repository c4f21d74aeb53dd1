// SPDX-License-Identifier: GPL-3.0-or-later
// A score uploaded the way the game uploads it, from the name entry of the
// game just over, against the real server: the upload carries the game's
// replay, which the server verifies and serves back; a game whose replay does
// not come to its score goes without one and is stored unverified.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "core/replay/upload_replay.h"
#include "core/scores/name_entry.h"
#include "harness/temp_dir.h"
#include "server_calls.h"
#include "server_process.h"
#include "support/replay_worlds.h"
#include "ui/online/online_score_service.h"

namespace parvek {
namespace {

QByteArray Get(QNetworkAccessManager& network, const QString& url) {
  QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
  EXPECT_TRUE(ProcessUntil([reply] { return reply->isFinished(); }, 30000));
  reply->deleteLater();
  return reply->readAll();
}

TEST(GameUploadTest, TheUploadFromTheNameEntryCarriesAReplayTheServerVerifies) {
  struct Case {
    const char* what;
    uint32_t quitAtMs;  // 0: the whole game of eleven levels
    bool scoreChanged;  // the score changed in memory after the game
    bool verified;
  };
  const Case cases[] = {
      {"a whole game", 0, false, true},
      {"a game given up", 90'000, false, true},
      {"a score the game did not make", 90'000, true, false},
  };
  TempDir data;
  ServerProcess server({"--data-dir", QString::fromStdString(data.path().string()), "--no-relay"});
  ASSERT_TRUE(server.started());
  QNetworkAccessManager network;
  network.setProxy(QNetworkProxy::NoProxy);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Recording recording;
    recording.g.scoreFile.path = (recording.folder.path() / "scores.dat").string();
    std::string sent;
    OnlineAccess access;
    access.baseUrl = server.url().toStdString();
    access.transfer = &network;
    access.gameReplay = [&] {
      sent = UploadReplay(recording.recorder, recording.g, Recording::kReplayDate);
      return sent;
    };
    OnlineResult result;
    bool uploaded = false;
    recording.world.onNameEntry = [&] {
      NameEntryForm form;
      form.name = c.what;
      ASSERT_EQ(AnswerNameEntry(recording.g, form), NameEntryNext::ShowLeaderboard);
      if (c.scoreChanged) recording.g.player1.score += 1000;
      result = OnlineScoreService(access).UploadScore(MakeScoreUpload(recording.g));
      uploaded = true;
    };
    recording.PlayPairs(2800);
    if (c.quitAtMs) recording.QuitAt(c.quitAtMs);
    recording.Deliver(MenuInput(MenuId::Diff0Easy));
    ASSERT_TRUE(uploaded) << "no name entry";
    if (!c.quitAtMs) {
      EXPECT_EQ(recording.g.session.level, 11);
    }
    ASSERT_TRUE(result.done) << result.description;
    EXPECT_EQ(sent.empty(), !c.verified);

    const QJsonArray rows =
        QJsonDocument::fromJson(Get(network, server.url() + "/api/leaderboard?difficulty=easy"))["scores"].toArray();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const QJsonValue& r) {
      return r.toObject()["name"].toString() == QString::fromUtf8(c.what);
    });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->toObject()["verified"].toBool(), c.verified);
    if (c.verified) {
      EXPECT_EQ(Get(network, server.url() + row->toObject()["replay"].toString()), QByteArray::fromStdString(sent));
    }
  }
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace parvek
