// SPDX-License-Identifier: GPL-3.0-or-later
// The real server while its database fails under it: a PostgreSQL cluster
// stopped and started again, a backend ended by the database, an SQLite
// disk that fills up. Clients get a 503 saying to try later, the log and
// /health say why in fixed words, the rows already read stay on show, and
// the server works again by itself once the database does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <vector>

#include "server_calls.h"
#include "server_process.h"
#include "store_engines.h"
#include "support/needed_parts.h"

namespace parvek {
namespace {

struct Answer {
  int status = 0;
  QByteArray body;
};

// Runs a command to its end; its exit code, or -1 when it could not run.
int RunToEnd(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(120000)) return -1;
  if (output) *output = p.readAllStandardOutput();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

class StoreOutageTest : public ::testing::Test {
 protected:
  void SetUp() override { net_.setProxy(QNetworkProxy::NoProxy); }

  Answer Call(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
    QNetworkRequest request(QUrl(server_->url() + path));
    request.setTransferTimeout(30000);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // As the game asks; Qt would otherwise ask for the desktop's language.
    request.setRawHeader("Accept-Language", "zh-TW");
    QNetworkReply* reply = net_.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    reply->deleteLater();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
  }
  QJsonObject Health() { return QJsonDocument::fromJson(Call("GET", "/health").body).object(); }
  bool Healthy() { return Call("GET", "/health").status == 200; }
  // /health tells only the state of uploads, in fixed words.
  void ExpectHealthSays(const QString& uploads) {
    const Answer health = Call("GET", "/health");
    EXPECT_EQ(health.status, uploads == "ok" ? 200 : 503);
    const QJsonObject o = QJsonDocument::fromJson(health.body).object();
    EXPECT_EQ(o["uploads"].toString(), uploads) << health.body.constData();
    EXPECT_EQ(o.keys(), (QStringList{"status", "uploads"})) << health.body.constData();
  }

  TempDir dir_;
  QNetworkAccessManager net_;
  std::unique_ptr<ServerProcess> server_;
};

// The throw-away cluster serving the test database: "15 regress", from
// pg_lsclusters by the database's port.
QStringList TestCluster() {
  const int port = QUrl(qEnvironmentVariable("PARVEK_TEST_POSTGRESQL_URL")).port(5432);
  QByteArray listed;
  if (RunToEnd("pg_lsclusters", {"--no-header"}, &listed) != 0) return {};
  for (const QByteArray& line : listed.split('\n')) {
    const QStringList columns = QString::fromUtf8(line).simplified().split(' ');
    if (columns.size() > 2 && columns[2].toInt() == port) return columns.mid(0, 2);
  }
  return {};
}

TEST_F(StoreOutageTest, APostgresqlRestartOrAnEndedBackendIsRiddenOutAndServedAgainWithinSeconds) {
  PARVEK_NEED(!PostgresqlTestUrl().isEmpty(), "PARVEK_TEST_POSTGRESQL_URL is not set (scripts/with_postgresql.sh)");
  const QStringList cluster = TestCluster();
  PARVEK_NEED(!cluster.isEmpty(), "pg_lsclusters lists no cluster on the test database's port");
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(OpenEmptyStore(Engine::Postgresql, dir_)));
  server_ = std::make_unique<ServerProcess>(QStringList{"--database", PostgresqlTestUrl(), "--uploads-per-minute", "0"});
  ASSERT_TRUE(server_->started());
  ASSERT_EQ(Call("POST", "/scores", GameUploadBody("停機前")).status, 201);

  ASSERT_EQ(RunToEnd("pg_ctlcluster", {cluster[0], cluster[1], "stop", "--", "-m", "fast"}), 0);
  const Answer refused = Call("POST", "/scores", GameUploadBody("停機中"));
  EXPECT_EQ(refused.status, 503);
  EXPECT_TRUE(QString::fromUtf8(refused.body).contains("稍後再試")) << refused.body.constData();
  EXPECT_TRUE(server_->Output().contains("POST /scores 503")) << server_->Output().toStdString();
  EXPECT_TRUE(server_->Output().contains("ms database-unreachable")) << server_->Output().toStdString();
  ExpectHealthSays("database-unreachable");
  // The rows read before stay on show.
  const Answer rows = Call("GET", "/api/leaderboard?difficulty=hard");
  EXPECT_EQ(rows.status, 200);
  EXPECT_TRUE(QString::fromUtf8(rows.body).contains("停機前"));

  ASSERT_EQ(RunToEnd("pg_ctlcluster", {cluster[0], cluster[1], "start"}), 0);
  QElapsedTimer back;
  back.start();
  ASSERT_TRUE(ProcessUntil([this] { return Healthy(); }, 60000)) << Health()["uploads"].toString().toStdString();
  std::printf("served again %lld ms after the database came back\n", static_cast<long long>(back.elapsed()));
  EXPECT_EQ(Call("POST", "/scores", GameUploadBody("重啟後")).status, 201);

  // The database ends every backend of the test's user: the next call
  // connects again and is answered.
  {
    QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "parvek-test-terminate");
    const QUrl url(qEnvironmentVariable("PARVEK_TEST_POSTGRESQL_URL"));
    admin.setHostName(url.host());
    admin.setPort(url.port(5432));
    admin.setUserName(url.userName());
    admin.setPassword(url.password());
    admin.setDatabaseName(url.path().mid(1));
    ASSERT_TRUE(admin.open());
    QSqlQuery q(admin);
    ASSERT_TRUE(q.exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                       " WHERE pid <> pg_backend_pid() AND usename = current_user"));
    admin.close();
  }
  QSqlDatabase::removeDatabase("parvek-test-terminate");
  ExpectHealthSays("ok");
  const Answer after = Call("GET", "/api/leaderboard?difficulty=hard");
  EXPECT_TRUE(QString::fromUtf8(after.body).contains("重啟後")) << after.body.constData();
}

// A table locked by someone else: the upload is refused while the lock is
// still held (the game waits 15 s), and is not stored when it goes.
TEST_F(StoreOutageTest, AnUploadHeldUpByALockIsRefusedInTimeAndNotStoredLater) {
  PARVEK_NEED(!PostgresqlTestUrl().isEmpty(), "PARVEK_TEST_POSTGRESQL_URL is not set (scripts/with_postgresql.sh)");
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(OpenEmptyStore(Engine::Postgresql, dir_)));
  server_ = std::make_unique<ServerProcess>(QStringList{"--database", PostgresqlTestUrl(), "--uploads-per-minute", "0"});
  ASSERT_TRUE(server_->started());
  QSqlDatabase locker = QSqlDatabase::addDatabase("QPSQL", "parvek-test-lock");
  const QUrl url(PostgresqlTestUrl());
  locker.setHostName(url.host());
  locker.setPort(url.port(5432));
  locker.setUserName(url.userName());
  locker.setPassword(url.password());
  locker.setDatabaseName(url.path().mid(1));
  locker.setConnectOptions("options=" + QUrlQuery(url).queryItemValue("options", QUrl::FullyDecoded));
  ASSERT_TRUE(locker.open());
  ASSERT_TRUE(locker.transaction());
  ASSERT_TRUE(QSqlQuery(locker).exec("LOCK TABLE scores IN ACCESS EXCLUSIVE MODE"));
  const Answer held = Call("POST", "/scores", GameUploadBody("被鎖住"));
  EXPECT_EQ(held.status, 503);
  locker.rollback();
  locker.close();
  locker = QSqlDatabase();
  QSqlDatabase::removeDatabase("parvek-test-lock");
  ASSERT_TRUE(ProcessUntil([this] { return Healthy(); }, 30000));
  EXPECT_FALSE(QString::fromUtf8(Call("GET", "/api/leaderboard?difficulty=hard").body).contains("被鎖住"));
}

// An operator's open write transaction on the SQLite file: /health and the
// best rows are answered while the uploads wait for the database, the
// uploads are refused within the game's 15 s, and none is stored once the
// transaction ends.
TEST_F(StoreOutageTest, AnOperatorsOpenTransactionStallsNoReadAndNoUploadIsStoredLate) {
  const QString data = QString::fromStdString((dir_.path() / "data").string());
  server_ = std::make_unique<ServerProcess>(QStringList{"--data-dir", data, "--uploads-per-minute", "0"});
  ASSERT_TRUE(server_->started());
  ASSERT_EQ(Call("POST", "/scores", GameUploadBody("鎖之前")).status, 201);

  QSqlDatabase locker = QSqlDatabase::addDatabase("QSQLITE", "parvek-test-sqlite-lock");
  locker.setDatabaseName(data + "/leaderboard.sqlite3");
  ASSERT_TRUE(locker.open());
  ASSERT_TRUE(QSqlQuery(locker).exec("BEGIN IMMEDIATE"));

  // Two uploads at once, each given up on by its client after the game's 15 s.
  struct Pending {
    QNetworkReply* reply;
    int status = -1;
  };
  std::vector<Pending> uploads;
  for (const char* name : {"鎖住一", "鎖住二"}) {
    QNetworkRequest request(QUrl(server_->url() + "/scores"));
    request.setTransferTimeout(15000);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    uploads.push_back({net_.post(request, GameUploadBody(QString::fromUtf8(name)))});
  }
  const auto allAnswered = [&] {
    for (Pending& u : uploads)
      if (u.status < 0 && u.reply->isFinished())
        u.status = u.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return std::all_of(uploads.begin(), uploads.end(), [](const Pending& u) { return u.status >= 0; });
  };
  // While the uploads wait, reads go on: a server stuck in the database
  // answers none of them before the uploads.
  int healthAnswers = 0;
  int rowAnswers = 0;
  while (!allAnswered() && (healthAnswers < 5 || rowAnswers < 5)) {
    const Answer health = Call("GET", "/health");
    if (!allAnswered() && (health.status == 200 || health.status == 503)) ++healthAnswers;
    const Answer rows = Call("GET", "/api/leaderboard?difficulty=hard");
    if (!allAnswered() && rows.status == 200 && QString::fromUtf8(rows.body).contains("鎖之前")) ++rowAnswers;
  }
  EXPECT_GE(healthAnswers, 5);
  EXPECT_GE(rowAnswers, 5);
  ASSERT_TRUE(ProcessUntil(allAnswered, 60000));
  for (const Pending& u : uploads) {
    EXPECT_EQ(u.status, 503) << u.reply->readAll().constData();
    u.reply->deleteLater();
  }
  EXPECT_TRUE(server_->Output().contains("ms database-busy")) << server_->Output().toStdString();

  ASSERT_TRUE(QSqlQuery(locker).exec("ROLLBACK"));
  ASSERT_TRUE(ProcessUntil([this] { return Call("POST", "/scores", GameUploadBody("鎖之後")).status == 201; }, 30000));
  QStringList stored;
  QSqlQuery q(locker);
  ASSERT_TRUE(q.exec("SELECT name FROM scores ORDER BY id"));
  while (q.next()) stored << q.value(0).toString();
  EXPECT_EQ(stored, (QStringList{"鎖之前", "鎖之後"}));
  locker.close();
  locker = QSqlDatabase();
  QSqlDatabase::removeDatabase("parvek-test-sqlite-lock");
}

TEST_F(StoreOutageTest, AFullDiskRefusesUploadsWithItsReasonAndLeavesTheRowsOnShow) {
  PARVEK_NEED(geteuid() == 0, "filling a disk of its own needs root (a tmpfs in a mount namespace)");
  PARVEK_NEED(!QStandardPaths::findExecutable("unshare").isEmpty(), "unshare (util-linux) is not installed");
  const QString data = QString::fromStdString((dir_.path() / "data").string());
  ASSERT_TRUE(QDir().mkpath(data));
  // A 256 KiB disk, seen by the server alone.
  server_ = std::make_unique<ServerProcess>(
      QStringList{"--data-dir", data, "--uploads-per-minute", "0"},
      QStringList{"unshare", "--mount", "--propagation", "private", "--", "sh", "-c",
                  "mount -t tmpfs -o size=256k parvek-full \"$0\" && exec \"$@\"", data});
  ASSERT_TRUE(server_->started());
  ASSERT_EQ(Call("POST", "/scores", GameUploadBody("第一")).status, 201);
  ExpectHealthSays("ok");

  Answer refused;
  for (int i = 0; i < 5000 && refused.status != 503; ++i) {
    refused = Call("POST", "/scores", GameUploadBody(QStringLiteral("填滿%1").arg(i)));
    ASSERT_TRUE(refused.status == 201 || refused.status == 503) << refused.status;
  }
  ASSERT_EQ(refused.status, 503);
  EXPECT_TRUE(QString::fromUtf8(refused.body).contains("稍後再試")) << refused.body.constData();
  EXPECT_TRUE(ProcessUntil([this] { return server_->Output().contains("POST /scores 503"); }, 30000));
  EXPECT_TRUE(server_->Output().contains("ms disk-full")) << server_->Output().toStdString();
  // Once the health check's own write is due again, it meets the full disk too.
  EXPECT_TRUE(ProcessUntil([this] { return Health()["uploads"].toString() == "disk-full"; }, 30000));
  ExpectHealthSays("disk-full");
  const Answer rows = Call("GET", "/api/leaderboard?difficulty=hard");
  EXPECT_EQ(rows.status, 200);
  EXPECT_TRUE(QString::fromUtf8(rows.body).contains("第一"));
}

}  // namespace
}  // namespace parvek
