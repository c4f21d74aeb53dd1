// SPDX-License-Identifier: GPL-3.0-or-later
// The real server stopped with SIGTERM while uploads come in: every upload it
// logs as stored reaches its client, and is in the database afterwards.
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "server_calls.h"
#include "server_process.h"
#include "store_engines.h"

namespace parvek {
namespace {

TEST(ServerStopTest, EveryUploadLoggedAsStoredReachesItsClientAndIsKept) {
  TempDir dir;
  const QStringList storage{"--data-dir", QString::fromStdString((dir.path() / "data").string()),
                            "--uploads-per-minute", "0"};
  auto server = std::make_unique<ServerProcess>(storage);
  ASSERT_TRUE(server->started());
  // Each manager keeps six connections: many of them make many uploads in
  // flight at the stop.
  std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
  // 16 managers spread the 600 posts round-robin, about 37 each.
  for (int i = 0; i < 16; ++i) {
    managers.push_back(std::make_unique<QNetworkAccessManager>());
    managers.back()->setProxy(QNetworkProxy::NoProxy);
  }
  constexpr int kUploads = 600;
  QSet<QString> answered;
  int finished = 0;
  for (int i = 0; i < kUploads; ++i) {
    const QString name = QStringLiteral("停止%1").arg(i);
    QNetworkRequest request(QUrl(server->url() + "/scores"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = managers[i % managers.size()]->post(request, GameUploadBody(name));
    // The handler captures answered and finished by reference. Only a 201 counts as answered, but
    // every reply, failed or not, counts toward finished and is deleted later.
    QObject::connect(reply, &QNetworkReply::finished, [&, reply, name] {
      if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 201) answered.insert(name);
      ++finished;
      reply->deleteLater();
    });
  }
  // The stop is sent only after 100 uploads are answered, so the stop lands while many uploads are
  // still in flight.
  ASSERT_TRUE(ProcessUntil([&] { return answered.size() >= 100; }, 30000));
  // A clean stop must exit with code 0, not crash or be killed.
  EXPECT_EQ(server->Stop(), 0);
  // Every reply must end, in success or error, before the log and database are read.
  ASSERT_TRUE(ProcessUntil([&] { return finished == kUploads; }, 60000));

  const QString log = server->Output();
  // Each "POST /scores 201" in the log must match one reply the client saw as 201.
  EXPECT_EQ(log.count("POST /scores 201"), answered.size()) << log.toStdString();
  QSet<QString> stored;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stop-check");
    db.setDatabaseName(QString::fromStdString((dir.path() / "data" / "leaderboard.sqlite3").string()));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT name FROM scores"));
    while (q.next()) stored.insert(q.value(0).toString());
  }
  QSqlDatabase::removeDatabase("stop-check");
  // The check runs one way: every answered name must be stored, while stored rows whose reply
  // never arrived are allowed.
  EXPECT_TRUE(stored.contains(answered)) << stored.size() << " stored, " << answered.size() << " answered";
}

}  // namespace
}  // namespace parvek
