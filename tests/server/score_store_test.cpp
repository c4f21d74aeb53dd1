// SPDX-License-Identifier: GPL-3.0-or-later
// The store, the same cases on each engine: the leaderboard's order, texts
// that travel whole, a schema that survives a restart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store_engines.h"

namespace parvek {
namespace {

// Category and game type are non-ASCII in every entry, so each test also round-trips such text.
// Only name, score and difficulty vary; level 3 is checked when rows are read back.
ScoreEntry Entry(const QString& name, double score, Difficulty difficulty = Difficulty::Hard) {
  ScoreEntry e;
  e.category = "益智";
  e.product = "Q7N";
  e.major = "3";
  e.minor = "0";
  e.name = name;
  e.score = score;
  e.gender = "noChoose";
  e.ageLabel = "noChoose";
  e.difficulty = difficulty;
  e.level = 3;
  e.playCount = 9;
  e.gameType = "單人";
  return e;
}

// Each TEST_P below runs once per engine, on a store that starts empty.
class ScoreStoreTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (GetParam() == Engine::Postgresql) NeedPostgresql();
    // A skip or fatal failure in SetUp keeps the test body from running, so store_ is never used
    // while null.
    if (IsSkipped() || HasFatalFailure()) return;
    Open(OpenEmptyStore(GetParam(), dir_));
  }
  void Open(std::variant<std::unique_ptr<ScoreStore>, QString> opened) {
    // Clearing first leaves store_ null, not the previous store, when the assertion below fails.
    store_.reset();
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(opened)) << std::get<QString>(opened).toStdString();
    store_ = std::move(std::get<0>(opened));
  }
  // A failed query becomes a non-fatal failure carrying the store's last error, and an empty list
  // comes back so that the caller's comparison fails rather than crashes.
  std::vector<LeaderboardRow> Top(Difficulty d, int limit = kLeaderboardRows) {
    auto rows = store_->Top(d, limit);
    EXPECT_TRUE(rows.has_value()) << store_->lastError().toStdString();
    return rows.value_or(std::vector<LeaderboardRow>{});
  }
  static std::vector<QString> Names(const std::vector<LeaderboardRow>& rows) {
    std::vector<QString> names;
    for (const auto& r : rows) names.push_back(r.name);
    return names;
  }

  TempDir dir_;
  std::unique_ptr<ScoreStore> store_;
};

// The uploads come out of order. Three Hard rows tie at 500 and must come back by upload time:
// 1500, 2000, 2500. The Easy row's far higher score must not show among Hard rows, Normal has no
// rows at all, and a limit of 2 cuts right after the first tie.
TEST_P(ScoreStoreTest, RowsComeHighestFirstThenEarliestAndOnlyOfTheirDifficulty) {
  const struct {
    const char* name;
    double score;
    int64_t at;
    Difficulty difficulty;
  } uploads[] = {
      {"second-tie", 500, 2000, Difficulty::Hard}, {"low", 10, 1000, Difficulty::Hard},
      {"top", 900.5, 3000, Difficulty::Hard},      {"first-tie", 500, 1500, Difficulty::Hard},
      {"easy", 99999, 1000, Difficulty::Easy},     {"third-tie", 500, 2500, Difficulty::Hard},
  };
  for (const auto& u : uploads) ASSERT_TRUE(store_->Add(Entry(u.name, u.score, u.difficulty), u.at));

  EXPECT_EQ(Names(Top(Difficulty::Hard)), (std::vector<QString>{"top", "first-tie", "second-tie", "third-tie", "low"}));
  EXPECT_EQ(Names(Top(Difficulty::Hard, 2)), (std::vector<QString>{"top", "first-tie"}));
  EXPECT_EQ(Names(Top(Difficulty::Easy)), (std::vector<QString>{"easy"}));
  EXPECT_TRUE(Top(Difficulty::Normal).empty());
  const LeaderboardRow top = Top(Difficulty::Hard).front();
  EXPECT_EQ(top.score, 900.5);
  EXPECT_EQ(top.uploadedAtMs, 3000);
  EXPECT_EQ(top.level, 3);
  EXPECT_EQ(top.gameType, "單人");
}

// The names are CJK text, markup, SQL quoting, emoji with quotes and a backslash, and 50 copies of
// one character. Each is stored both as name and as memo.
TEST_P(ScoreStoreTest, TextsTravelWholeWhateverTheyHold) {
  const QString names[] = {"王小明", "<script>alert(1)</script>", "'; DROP TABLE scores; --", "😀😀 \"quoted\" \\",
                           QString(50, QChar(u'龘'))};
  int64_t at = 0;
  for (const QString& name : names) {
    ScoreEntry e = Entry(name, 1);
    e.memo = name;
    // Every score is 1 and the times run 1 to 5, so the tie-break returns the rows in insertion
    // order and row i matches names[i].
    ASSERT_TRUE(store_->Add(e, ++at)) << store_->lastError().toStdString();
  }
  const auto rows = Top(Difficulty::Hard);
  ASSERT_EQ(rows.size(), std::size(names));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, names[i]);
    EXPECT_EQ(rows[i].memo, names[i]);
  }
}

// The second open works on the same folder or schema without emptying it. So "kept" (42) must
// still rank above "after" (41), and the new insert must work on the existing schema.
TEST_P(ScoreStoreTest, ARestartedServerFindsTheScoresAndTheSchemaAsTheyWere) {
  ASSERT_TRUE(store_->Add(Entry("kept", 42), 1));
  Open(ReopenStore(GetParam(), dir_));
  ASSERT_TRUE(store_->Add(Entry("after", 41), 2));
  EXPECT_EQ(Names(Top(Difficulty::Hard)), (std::vector<QString>{"kept", "after"}));
}

TEST_P(ScoreStoreTest, AVerifiedRowKeepsItsReplayByteForByteAndTheFilterShowsOnlySuch) {
  // Every byte value, a zero among them: the column holds bytes, not text.
  QByteArray replay;
  // Values 0 to 511 wrap into chars, giving every byte value twice.
  for (int i = 0; i < 512; ++i) replay.append(static_cast<char>(i));
  ScoreEntry verified = Entry("verified", 10);
  verified.replay = replay;
  // The unverified row scores 20, so it ranks above the verified one at 10.
  ASSERT_TRUE(store_->Add(Entry("unverified", 20), 1));
  ASSERT_TRUE(store_->Add(verified, 2)) << store_->lastError().toStdString();

  const std::vector<LeaderboardRow> all = Top(Difficulty::Hard);
  ASSERT_EQ(Names(all), (std::vector<QString>{"unverified", "verified"}));
  EXPECT_FALSE(all[0].verified());
  EXPECT_EQ(all[1].replayKey, ReplayKeyOf(replay));
  // RowFilter::Verified drops the row stored without a replay.
  const auto only = store_->Top(Difficulty::Hard, kLeaderboardRows, RowFilter::Verified);
  ASSERT_TRUE(only.has_value());
  EXPECT_EQ(Names(*only), std::vector<QString>{"verified"});

  // A replay is found by ReplayKeyOf of its bytes and must come back equal byte for byte.
  EXPECT_EQ(store_->ReplayOf(ReplayKeyOf(replay)), replay);
  // A row's fingerprint is no key, and a key of no row finds nothing.
  EXPECT_EQ(store_->ReplayOf(Fingerprint(verified)), QByteArray());
  EXPECT_EQ(store_->ReplayOf(QByteArray(32, 'x')), QByteArray());
}

// Each instance's name ends in "sqlite" or "postgresql".
INSTANTIATE_TEST_SUITE_P(Engines, ScoreStoreTest, ::testing::Values(Engine::Sqlite, Engine::Postgresql),
                         [](const auto& info) { return std::string(EngineName(info.param)); });

// Neither "a" nor "b" exists yet. The inner block destroys the store before the test opens its own
// connection to the file.
TEST(SqliteStoreTest, CreatesItsFolderAndKeepsOneFileInWalMode) {
  TempDir dir;
  const QString dataDir = QString::fromStdString((dir.path() / "a" / "b").string());
  {
    auto opened = OpenSqliteStore(dataDir);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ScoreStore>>(opened));
  }
  ASSERT_TRUE(QFile::exists(dataDir + "/leaderboard.sqlite3"));
  // A named connection keeps this check apart from any default connection. journal_mode reports
  // the mode kept in the database file, so "wal" shows the store switched it on.
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "wal-check");
  db.setDatabaseName(dataDir + "/leaderboard.sqlite3");
  ASSERT_TRUE(db.open());
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("PRAGMA journal_mode") && q.next());
  EXPECT_EQ(q.value(0).toString(), "wal");
}

TEST(SqliteStoreTest, AFolderThatCannotBeMadeIsAnError) {
  TempDir dir;
  // A plain file where a parent folder is needed makes the "data" folder below it impossible to
  // create.
  const QString blocker = QString::fromStdString((dir.path() / "file").string());
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const auto opened = OpenSqliteStore(blocker + "/data");
  ASSERT_TRUE(std::holds_alternative<QString>(opened));
  EXPECT_FALSE(std::get<QString>(opened).isEmpty());
}

TEST(PostgresqlStoreTest, AUrlOfAnotherKindIsAnError) {
  // Only postgresql URLs are taken, and the error names the expected scheme.
  const auto opened = OpenPostgresqlStore("mysql://localhost/scores");
  ASSERT_TRUE(std::holds_alternative<QString>(opened));
  EXPECT_TRUE(std::get<QString>(opened).contains("postgresql://"));
}

}  // namespace
}  // namespace parvek
