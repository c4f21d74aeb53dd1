// SPDX-License-Identifier: GPL-3.0-or-later
// The store on its database thread, over a store the test holds up: a write
// the thread has taken is answered with what the store did, one still queued
// at its deadline is refused and never reaches the store, and reads are
// answered while the store is held up.
#include "server/background_score_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "server_calls.h"

namespace parvek {
namespace {

// Stores in memory; AddAll waits while the test holds it.
class HeldStore : public ScoreStore {
 public:
  struct Shared {
    std::mutex hold;
    std::atomic<int> writes{0};
    std::atomic<int> stored{0};
  };
  explicit HeldStore(Shared& shared) : shared_(shared) {}
  bool AddAll(const std::vector<NewEntry>& entries) override {
    ++shared_.writes;
    const std::lock_guard wait(shared_.hold);
    shared_.stored += static_cast<int>(entries.size());
    return true;
  }
  std::optional<std::vector<LeaderboardRow>> Top(Difficulty, int, RowFilter) override { return std::vector<LeaderboardRow>{}; }
  std::optional<StoredFingerprints> StoredSince(int64_t) override { return StoredFingerprints{}; }
  std::optional<QByteArray> ReplayOf(const QByteArray& replayKey) override { return replayKey; }
  bool Probe(int64_t) override { return true; }
  QString lastError() const override { return {}; }
  StoreFault lastFault() const override { return StoreFault::None; }

 private:
  Shared& shared_;
};

std::vector<NewEntry> OneEntry(const QString& name) {
  ScoreEntry e;
  e.name = name;
  e.difficulty = Difficulty::Hard;
  return {{e, 1}};
}

TEST(BackgroundScoreStoreTest, AWriteTakenIsAnsweredWithItsOutcomeAndOneLeftQueuedPastItsDeadlineIsNeverStored) {
  HeldStore::Shared shared;
  auto started = BackgroundScoreStore::Start(
      [&shared]() -> std::variant<std::unique_ptr<ScoreStore>, QString> { return std::make_unique<HeldStore>(shared); },
      200);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<BackgroundScoreStore>>(started));
  auto& store = *std::get<0>(started);

  std::unique_lock held(shared.hold);
  std::optional<bool> taken;
  std::optional<bool> queued;
  store.AddAllLater(OneEntry("taken"), [&](bool ok) { taken = ok; });
  ASSERT_TRUE(ProcessUntil([&] { return shared.writes == 1; }, 30000));
  store.AddAllLater(OneEntry("queued"), [&](bool ok) { queued = ok; });
  // The queued write is refused while the taken one is still held up, and
  // reads are answered meanwhile.
  ASSERT_TRUE(ProcessUntil([&] { return queued.has_value(); }, 30000));
  EXPECT_FALSE(*queued);
  EXPECT_EQ(store.lastFault(), StoreFault::Busy);
  EXPECT_FALSE(taken.has_value());
  EXPECT_TRUE(store.Top(Difficulty::Hard, kLeaderboardRows).has_value());

  held.unlock();
  ASSERT_TRUE(ProcessUntil([&] { return taken.has_value(); }, 30000));
  EXPECT_TRUE(*taken);
  EXPECT_EQ(shared.stored, 1);
  EXPECT_EQ(shared.writes, 1);
}

}  // namespace
}  // namespace parvek
