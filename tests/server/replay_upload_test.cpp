// SPDX-License-Identifier: GPL-3.0-or-later
// Uploads that carry their game: a real replay recorded in virtual time is
// played again by the service, on an SQLite store, and the forged, the
// damaged and the missing ones are turned away with nothing stored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "core/replay/replay_file.h"
#include "core/replay/verify.h"
#include "server/http_routes.h"
#include "server/leaderboard_service.h"
#include "server/replay_checks.h"
#include "server/upload_validator.h"
#include "server_calls.h"
#include "store_engines.h"
#include "support/replay_worlds.h"

namespace parvek {
namespace {

QByteArray FileOf(const Replay& replay) { return QByteArray::fromStdString(EncodeReplay(replay)); }

QByteArray Body(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }
QJsonObject Json(const Reply& r) { return QJsonDocument::fromJson(r.body).object(); }

class ReplayUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AFullGame().header.level, 11);
    auto opened = OpenEmptyStore(Engine::Sqlite, dir_);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(opened));
    store_ = std::move(std::get<0>(opened));
    Start();
  }
  void Start(ReplayChecks* checks = nullptr, bool requireReplay = false) {
    service_ = std::make_unique<LeaderboardService>(*store_, 0, [this] { return now_++; },
                                                    std::function<void(const QString&)>{},
                                                    std::function<void(std::function<void()>)>{}, checks,
                                                    requireReplay);
  }
  // Sends the request and waits, handling events, for its answer.
  Reply Call(const QByteArray& method, const QString& path, const QString& query = {}, const QByteArray& body = {}) {
    std::optional<Reply> reply;
    Route(*service_, {method, path, QUrlQuery(query), body, "192.0.2.1"}, [&](Reply r) { reply = std::move(r); });
    const QDeadlineTimer deadline(30000);
    while (!reply && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(reply) << path.toStdString();
    return reply.value_or(Reply{});
  }
  Reply Post(const QJsonObject& upload) { return Call("POST", "/scores", {}, Body(upload)); }
  // Closes the database, runs `statements` on it as an older server's, and
  // opens it again as the server does at its start.
  void ReopenAfter(std::initializer_list<const char*> statements) {
    service_.reset();
    store_.reset();
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
      db.setDatabaseName(QString::fromStdString((dir_.path() / "data" / "leaderboard.sqlite3").string()));
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      for (const char* statement : statements)
        ASSERT_TRUE(q.exec(statement)) << statement << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("older");
    auto reopened = ReopenStore(Engine::Sqlite, dir_);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(reopened))
        << std::get<QString>(reopened).toStdString();
    store_ = std::move(std::get<0>(reopened));
    Start();
  }

  QJsonArray Rows(const QString& query = "difficulty=easy") {
    return Json(Call("GET", "/api/leaderboard", query))["scores"].toArray();
  }

  TempDir dir_;
  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<LeaderboardService> service_;
  int64_t now_ = 1'700'000'000'000;
};

TEST_F(ReplayUploadTest, ATrueReplayIsStoredVerifiedAndDownloadsByteForByte) {
  const QByteArray file = FileOf(AFullGame());
  const Reply posted = Post(ReplayUpload(AFullGame().header, file));
  ASSERT_EQ(posted.status, 201) << posted.body.toStdString();

  const QJsonArray rows = Rows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0]["verified"].toBool());
  const QString address = rows[0]["replay"].toString();
  ASSERT_TRUE(address.startsWith("/replay?key=")) << address.toStdString();

  const Reply download = Call("GET", "/replay", address.mid(QStringLiteral("/replay?").size()));
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.contentType, "application/x-parvek-replay");
  EXPECT_EQ(download.body, file);
  bool named = false;
  for (const auto& [name, value] : download.headers)
    named = named || (name == "Content-Disposition" && value.contains("filename=\"parvek-") && value.endsWith(".pvrp\""));
  EXPECT_TRUE(named);

  // Read again from the database, as a restarted server would.
  store_.reset();
  auto reopened = ReopenStore(Engine::Sqlite, dir_);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(reopened));
  store_ = std::move(std::get<0>(reopened));
  Start();
  EXPECT_EQ(Call("GET", "/replay", address.mid(QStringLiteral("/replay?").size())).body, file);
  EXPECT_TRUE(Rows()[0].toObject()["verified"].toBool());
}

// A verified row's replay address is public: made from the game alone, it
// gives nothing to try guesses of what the page keeps back against (the
// e-mail, the gender and age, the play count).
TEST_F(ReplayUploadTest, TheReplaysAddressTellsNothingOfTheUploader) {
  const QByteArray file = FileOf(AFullGame());
  const QJsonObject upload = ReplayUpload(AFullGame().header, file);
  QJsonObject other = upload;
  other["email"] = "";
  other["gender"] = "male";
  other["playCount"] = "4";
  ASSERT_EQ(Post(upload).status, 201);
  ASSERT_EQ(Post(other).status, 201);
  const QJsonArray rows = Rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0]["replay"].toString().toStdString(), rows[1]["replay"].toString().toStdString());
  EXPECT_EQ(rows[0]["replay"].toString().toStdString(),
            "/replay?key=" + QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex().toStdString());
}

TEST_F(ReplayUploadTest, AnUploadTheReplayDoesNotBearOutIsRefusedWithItsReason) {
  const QByteArray file = FileOf(AFullGame());
  const ReplayHeader& played = AFullGame().header;
  struct Forgery {
    const char* what;
    std::function<void(QJsonObject&)> change;
    const char* reason;
  };
  const Forgery forgeries[] = {
      {"a higher score", [&](QJsonObject& o) { o["score"] = played.score + 10.0; }, "分數"},
      {"another difficulty", [](QJsonObject& o) { o["difficulty"] = "hard"; }, "難度"},
      {"another level", [](QJsonObject& o) { o["level"] = "10"; }, "關卡"},
      {"another game type", [](QJsonObject& o) { o["gameTypeText"] = "雙人合作"; }, "遊戲類型"},
  };
  for (const Forgery& forgery : forgeries) {
    QJsonObject upload = ReplayUpload(played, file);
    forgery.change(upload);
    const Reply r = Post(upload);
    EXPECT_EQ(r.status, 400) << forgery.what;
    const QString description = Json(r)["description"].toString();
    EXPECT_TRUE(description.contains("重播") && description.contains(QString::fromUtf8(forgery.reason)))
        << forgery.what << ": " << description.toStdString();
  }
  for (const char* difficulty : {"easy", "normal", "hard"})
    EXPECT_TRUE(Rows(QStringLiteral("difficulty=") + difficulty).isEmpty());
}

TEST_F(ReplayUploadTest, ADamagedReplayIsRefusedAndNothingStored) {
  const QByteArray file = FileOf(AFullGame());
  QByteArray flipped = file;
  flipped[flipped.size() - 10] = static_cast<char>(flipped[flipped.size() - 10] ^ 0x5A);
  // A header that claims another score than its game reached: the core's own
  // check of the replay.
  Replay lying = AFullGame();
  lying.header.score += 10;
  struct Damage {
    const char* what;
    QJsonValue replay;
    std::string reason;
  };
  const Damage damages[] = {
      {"cut short", QString::fromLatin1(file.left(file.size() / 2).toBase64()), RefusalText(ReplayRefusal::CutShort)},
      {"a changed byte", QString::fromLatin1(flipped.toBase64()), RefusalText(ReplayRefusal::Damaged)},
      {"not a replay", QString::fromLatin1(QByteArray(600, 'x').toBase64()), RefusalText(ReplayRefusal::WrongMagic)},
      {"a header that lies", QString::fromLatin1(FileOf(lying).toBase64()), VerdictText(Verdict::ScoreDiffers)},
      {"not base64", QStringLiteral("!!!!"), "base64"},
      {"not text", 12, "base64"},
  };
  for (const Damage& damage : damages) {
    QJsonObject upload = ReplayUpload(AFullGame().header, {});
    upload["replay"] = damage.replay;
    const Reply r = Post(upload);
    EXPECT_EQ(r.status, 400) << damage.what;
    EXPECT_TRUE(Json(r)["description"].toString().contains(QString::fromStdString(damage.reason)))
        << damage.what << ": " << Json(r)["description"].toString().toStdString();
  }
  EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(ReplayUploadTest, AnUploadWithoutReplayIsUnverifiedOrRefusedWhenOneIsRequired) {
  const QJsonObject upload = ReplayUpload(AFullGame().header, {});
  ASSERT_EQ(Post(upload).status, 201);
  const QJsonArray rows = Rows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_FALSE(rows[0]["verified"].toBool());
  EXPECT_FALSE(rows[0].toObject().contains("replay"));

  Start(nullptr, true);
  QJsonObject another = upload;
  another["name"] = "乙";
  const Reply refused = Post(another);
  EXPECT_EQ(refused.status, 400);
  EXPECT_TRUE(Json(refused)["description"].toString().contains("重播"));
  EXPECT_EQ(Rows().size(), 1);
  // With its replay it is taken.
  EXPECT_EQ(Post(ReplayUpload(AFullGame().header, FileOf(AFullGame()))).status, 201);
}

TEST_F(ReplayUploadTest, TheVerifiedSwitchShowsVerifiedRowsOnly) {
  QJsonObject unverified = ReplayUpload(AFullGame().header, {});
  unverified["name"] = "沒重播";
  unverified["score"] = static_cast<double>(AFullGame().header.score) + 1;
  ASSERT_EQ(Post(unverified).status, 201);
  ASSERT_EQ(Post(ReplayUpload(AFullGame().header, FileOf(AFullGame()))).status, 201);

  EXPECT_EQ(Rows().size(), 2);
  const QJsonArray verified = Rows("difficulty=easy&verified=1");
  ASSERT_EQ(verified.size(), 1);
  EXPECT_EQ(verified[0]["name"].toString(), "甲");
  EXPECT_EQ(verified[0]["rank"].toInt(), 1);

  const QByteArray all = Call("GET", "/leaderboard", "difficulty=easy").body;
  const QByteArray only = Call("GET", "/leaderboard", "difficulty=easy&verified=1").body;
  EXPECT_EQ(all.count("class=\"verified\" title="), 1);
  EXPECT_TRUE(all.contains(QStringLiteral("沒重播").toUtf8()));
  EXPECT_FALSE(only.contains(QStringLiteral("沒重播").toUtf8()));
  EXPECT_TRUE(only.contains("href=\"/replay?key="));
  // The switch keeps the difficulty chosen.
  EXPECT_TRUE(all.contains("href=\"?difficulty=easy&amp;verified=1\""));
}

TEST_F(ReplayUploadTest, AVerifiedRowBelowTheBestOfAllStillLeadsTheVerifiedOnes) {
  std::vector<NewEntry> higher;
  for (int i = 0; i < kLeaderboardRows; ++i) {
    ScoreEntry e{"益智", "Q7N", "3", "0", QString::number(i), static_cast<double>(AFullGame().header.score) + 1 + i,
                 "", "", "", "", Difficulty::Easy, 11, 1, "單人", {}};
    higher.push_back({e, now_});
  }
  ASSERT_TRUE(store_->AddAll(higher));
  const Reply posted = Post(ReplayUpload(AFullGame().header, FileOf(AFullGame())));
  ASSERT_EQ(posted.status, 201);
  EXPECT_FALSE(Json(posted).contains("rank"));

  for (const QJsonValue& row : Rows()) EXPECT_FALSE(row["verified"].toBool());
  const QJsonArray verified = Rows("difficulty=easy&verified=1");
  ASSERT_EQ(verified.size(), 1);
  EXPECT_EQ(verified[0]["name"].toString(), "甲");
  EXPECT_TRUE(Call("GET", "/leaderboard", "difficulty=easy&verified=1").body.contains("class=\"verified\" title="));
}

TEST_F(ReplayUploadTest, ChecksRunOnWorkersAndAFullQueueTurnsUploadsAway) {
  {
    ReplayChecks checks(1, 4);
    Start(&checks);
    EXPECT_EQ(Post(ReplayUpload(AFullGame().header, FileOf(AFullGame()))).status, 201);
    EXPECT_TRUE(service_->Idle());
  }
  // No worker: the first check waits in the queue, the second finds it full.
  ReplayChecks stalled(0, 1);
  Start(&stalled);
  QJsonObject first = ReplayUpload(AFullGame().header, FileOf(AFullGame()));
  first["name"] = "乙";
  bool firstAnswered = false;
  Route(*service_, {"POST", "/scores", {}, Body(first), "192.0.2.1"}, [&](Reply) { firstAnswered = true; });
  const Reply busy = Post(ReplayUpload(AFullGame().header, FileOf(AFullGame())));
  EXPECT_EQ(busy.status, 503);
  EXPECT_EQ(busy.reason, "verifier-busy");
  EXPECT_FALSE(firstAnswered);
  EXPECT_FALSE(service_->Idle());
  service_.reset();
}

// A database made before replays were kept gets their column when the
// server starts, and keeps its rows as unverified.
TEST_F(ReplayUploadTest, AnOlderDatabaseGainsTheReplayColumn) {
  ASSERT_TRUE(store_->Add(ScoreEntry{"益智", "Q7N", "3", "0", "舊", 5, "", "", "", "", Difficulty::Easy, 1, 1, "單人", {}}, 1));
  // The table as it was, without the replay column.
  ASSERT_NO_FATAL_FAILURE(ReopenAfter({"CREATE TABLE older AS SELECT id, uploaded_at, category, product, major, minor,"
                                       " name, score, gender, age_label, email, memo, difficulty, level, play_count,"
                                       " game_type, fingerprint FROM scores",
                                       "DROP TABLE scores", "ALTER TABLE older RENAME TO scores",
                                       "UPDATE schema_version SET version = 3"}));
  ASSERT_EQ(Post(ReplayUpload(AFullGame().header, FileOf(AFullGame()))).status, 201);
  const QJsonArray rows = Rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0]["verified"].toBool());
  EXPECT_FALSE(rows[1]["verified"].toBool());
}

// A verified row kept before replays had keys of their own keeps the address
// the page gave it.
TEST_F(ReplayUploadTest, AVerifiedRowOfAnOlderDatabaseKeepsItsAddress) {
  const QByteArray file = FileOf(AFullGame());
  QJsonObject upload = ReplayUpload(AFullGame().header, file);
  ASSERT_EQ(Post(upload).status, 201);
  // The address such a row was given: its fingerprint.
  const auto validated = ValidateUpload(Body(upload), Language::Traditional);
  ASSERT_TRUE(std::holds_alternative<ScoreEntry>(validated));
  const QString address = "/replay?key=" + QString::fromLatin1(Fingerprint(std::get<ScoreEntry>(validated)).toHex());
  ASSERT_NO_FATAL_FAILURE(ReopenAfter({"DROP INDEX scores_replay_key", "ALTER TABLE scores DROP COLUMN replay_key",
                                       "UPDATE schema_version SET version = 4"}));
  const QJsonArray rows = Rows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]["replay"].toString().toStdString(), address.toStdString());
  EXPECT_EQ(Call("GET", "/replay", address.mid(QStringLiteral("/replay?").size())).body, file);
}

}  // namespace
}  // namespace parvek
