// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/background_score_store.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>

namespace parvek {
namespace {

// How long the best rows and the state of uploads stand before they are
// read again: another server may share the database.
constexpr qint64 kFreshMs = 1000;

}  // namespace

BackgroundScoreStore::BackgroundScoreStore(qint64 queueWaitMs) : queueWaitMs_(queueWaitMs) {}

std::variant<std::unique_ptr<BackgroundScoreStore>, QString> BackgroundScoreStore::Start(Opener open,
                                                                                        qint64 queueWaitMs) {
  // The constructor is private, so the object is made with new inside this member.
  std::unique_ptr<BackgroundScoreStore> store(new BackgroundScoreStore(queueWaitMs));
  std::promise<std::optional<QString>> opened;
  // The future is taken before the promise is moved into the thread.
  std::future<std::optional<QString>> error = opened.get_future();
  // The promise goes with the thread: it is still in use for a moment after
  // the answer is out.
  store->thread_ = std::thread(
      [s = store.get(), open = std::move(open), opened = std::move(opened)]() mutable { s->Run(open, opened); });
  // Blocks until Run has opened the store and read the best rows, or failed; on failure the
  // returned error destroys the store, whose destructor joins the finished thread.
  if (std::optional<QString> e = error.get()) return *e;
  return store;
}

BackgroundScoreStore::~BackgroundScoreStore() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock so the thread's wait predicate cannot miss it.
    stopping_ = true;
  }
  wake_.notify_one();
  // Joining waits for every queued call and write, since Run leaves its loop only once all are
  // empty.
  if (thread_.joinable()) thread_.join();
}

void BackgroundScoreStore::Run(const Opener& open, std::promise<std::optional<QString>>& opened) {
  auto made = open();
  if (const QString* error = std::get_if<QString>(&made)) {
    opened.set_value(*error);
    return;
  }
  std::unique_ptr<ScoreStore> store = std::move(std::get<0>(made));
  // Read before the promise is fulfilled, so the caller of Start sees best_ filled when get
  // returns.
  best_ = ReadBest(*store);
  opened.set_value(std::nullopt);

  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !writes_.empty() || !calls_.empty() || checkAsked_ || readAsked_; });
    // Calls are served before writes, and writes before checks and reads.
    if (!calls_.empty()) {
      const std::function<void(ScoreStore&)> call = std::move(calls_.front());
      calls_.pop_front();
      // The lock is released while the work runs so other threads can keep queueing.
      lock.unlock();
      call(*store);
      lock.lock();
    } else if (!writes_.empty()) {
      // Taken under the lock: from here on the writes are answered with what
      // the database does, and can no longer be dropped.
      std::vector<std::shared_ptr<Write>> batch;
      std::vector<std::shared_ptr<Write>> late;
      // Writes past their deadline are answered as dropped; all others go into one batch.
      for (std::shared_ptr<Write>& w : writes_) (w->deadline.hasExpired() ? late : batch).push_back(std::move(w));
      writes_.clear();
      lock.unlock();
      // Posted to this object's thread, where the Dropped answers run.
      if (!late.empty()) QMetaObject::invokeMethod(this, [this, late] { for (const auto& w : late) Dropped(*w); });
      if (!batch.empty()) StoreBatch(*store, std::move(batch));
      lock.lock();
    } else if (checkAsked_ || readAsked_) {
      // Clearing the flags merges any number of asks made since the last pass into one check and
      // one read.
      const bool check = std::exchange(checkAsked_, false);
      const bool read = std::exchange(readAsked_, false);
      lock.unlock();
      std::optional<Outcome> outcome;
      if (check) {
        const bool ok = store->Probe(QDateTime::currentMSecsSinceEpoch());
        outcome = Outcome::Of(*store, ok);
      }
      // A default Best holds no rows, and Found then keeps every board it already has.
      Best best = read ? ReadBest(*store) : Best{};
      QMetaObject::invokeMethod(this, [this, outcome, best = std::move(best)]() mutable { Found(outcome, std::move(best)); });
      lock.lock();
    } else {
      // Reached only when stopping_ is set and no call, write, check or read is pending.
      break;  // stopping, and nothing is left to do
    }
  }
  lock.unlock();
  // The store is closed here, on the thread that opened it.
  store.reset();
}

void BackgroundScoreStore::StoreBatch(ScoreStore& store, std::vector<std::shared_ptr<Write>> batch) {
  std::vector<NewEntry> entries;
  // All entries of the batch go to one AddAll.
  for (const auto& w : batch) entries.insert(entries.end(), w->entries.begin(), w->entries.end());
  const bool ok = store.AddAll(entries);
  const Outcome outcome = Outcome::Of(store, ok);
  QMetaObject::invokeMethod(this, [this, outcome, batch = std::move(batch)] {
    // An empty Best updates only the status, not the rows.
    Found(outcome, {});
    // The best rows with the new ones, before their uploads are answered: a
    // rank is read from them. Without a read: the write waits for nothing
    // more.
    if (outcome.ok) {
      for (const auto& w : batch) {
        for (const NewEntry& n : w->entries) {
          const LeaderboardRow row = RowOf(n.entry, n.uploadedAtMs);
          for (RowFilter filter : kRowFilters) {
            auto& rows = best_[BoardIndex(n.entry.difficulty, filter)];
            // A board is updated only once it has been read; verified boards get only verified
            // rows.
            if (rows && (filter == RowFilter::All || row.verified())) PlaceNewest(*rows, row);
          }
        }
      }
    }
    // Every write in the batch is answered with the same outcome.
    for (const auto& w : batch) w->stored(outcome.ok);
  });
}

BackgroundScoreStore::Best BackgroundScoreStore::ReadBest(ScoreStore& store) {
  Best best;
  for (Difficulty d : kDifficulties)
    for (RowFilter filter : kRowFilters) best[BoardIndex(d, filter)] = store.Top(d, kLeaderboardRows, filter);
  return best;
}

void BackgroundScoreStore::Found(const std::optional<Outcome>& outcome, Best best) {
  // Only boards that were read replace the old ones; a failed read keeps the rows from before.
  for (size_t i = 0; i < best.size(); ++i)
    if (best[i]) best_[i] = std::move(best[i]);
  // With no outcome (a read alone), the status is left as it was.
  if (!outcome) return;
  ok_ = outcome->ok;
  lastFault_ = outcome->fault;
  lastError_ = outcome->error;
}

void BackgroundScoreStore::Dropped(const Write& write) {
  Found(Outcome{false, StoreFault::Busy,
                QStringLiteral("an upload waited more than %1 ms for the database and was given up on").arg(queueWaitMs_)},
        {});
  write.stored(false);
}

void BackgroundScoreStore::Call(std::function<void(ScoreStore&)> work) {
  // Shared with the call: it is still in use for a moment after the wait ends.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  {
    const std::lock_guard lock(mutex_);
    // `work` is held by reference; that reference lives on only because this member does not
    // return until set_value has run.
    calls_.push_back([&work, done](ScoreStore& store) {
      work(store);
      done->set_value();
    });
  }
  wake_.notify_one();
  // The caller's thread blocks here until the database thread has run the work, after any calls
  // queued before it.
  finished.wait();
}

bool BackgroundScoreStore::AddAll(const std::vector<NewEntry>& entries) {
  bool ok = false;
  Outcome outcome;
  Call([&](ScoreStore& store) {
    ok = store.AddAll(entries);
    outcome = Outcome::Of(store, ok);
  });
  // Found runs on the caller's thread after the wait and updates only the status, not the best
  // rows.
  Found(outcome, {});
  return ok;
}

std::optional<StoredFingerprints> BackgroundScoreStore::StoredSince(int64_t sinceMs) {
  std::optional<StoredFingerprints> stored;
  Call([&](ScoreStore& store) { stored = store.StoredSince(sinceMs); });
  return stored;
}

std::optional<QByteArray> BackgroundScoreStore::ReplayOf(const QByteArray& replayKey) {
  std::optional<QByteArray> replay;
  Call([&](ScoreStore& store) { replay = store.ReplayOf(replayKey); });
  return replay;
}

void BackgroundScoreStore::ReplayOfLater(const QByteArray& replayKey,
                                         std::function<void(std::optional<QByteArray>)> found) {
  {
    const std::lock_guard lock(mutex_);
    calls_.push_back([this, replayKey, found = std::move(found)](ScoreStore& store) {
      std::optional<QByteArray> replay = store.ReplayOf(replayKey);
      QMetaObject::invokeMethod(this, [found, replay = std::move(replay)] { found(replay); });
    });
  }
  wake_.notify_one();
}

void BackgroundScoreStore::AddAllLater(std::vector<NewEntry> entries, std::function<void(bool)> stored) {
  // The deadline starts counting when the write is queued.
  auto write = std::make_shared<Write>(Write{std::move(entries), QDeadlineTimer(queueWaitMs_), std::move(stored)});
  {
    const std::lock_guard lock(mutex_);
    writes_.push_back(write);
  }
  wake_.notify_one();
  // Still queued at its deadline: given up on before the database thread
  // takes it.
  QTimer::singleShot(queueWaitMs_ + 1, this, [this, queued = std::weak_ptr<Write>(write)] {
    const std::shared_ptr<Write> w = queued.lock();
    if (!w) return;
    {
      const std::lock_guard lock(mutex_);
      const auto at = std::find(writes_.begin(), writes_.end(), w);
      if (at == writes_.end()) return;
      // Removing it under the same lock that takes a batch means only one side ever answers the
      // write.
      writes_.erase(at);
    }
    Dropped(*w);
  });
}

void BackgroundScoreStore::Ask(bool& what) {
  {
    const std::lock_guard lock(mutex_);
    what = true;
  }
  wake_.notify_one();
}

std::optional<std::vector<LeaderboardRow>> BackgroundScoreStore::Top(Difficulty difficulty, int limit,
                                                                      RowFilter filter) {
  // A default-constructed QDeadlineTimer starts expired, so the first call asks for a read; after
  // that, at most one read is asked for per kFreshMs.
  if (readDue_.hasExpired()) {
    Ask(readAsked_);
    readDue_.setRemainingTime(kFreshMs);
  }
  const auto& rows = best_[BoardIndex(difficulty, filter)];
  // Nothing until a read of this board has succeeded.
  if (!rows) return std::nullopt;
  // The cached rows are cut to `limit`; fewer come back when fewer are held.
  return std::vector<LeaderboardRow>(rows->begin(), rows->begin() + std::min<qsizetype>(rows->size(), limit));
}

bool BackgroundScoreStore::Probe(int64_t) {
  if (checkDue_.hasExpired()) {
    Ask(checkAsked_);
    checkDue_.setRemainingTime(kFreshMs);
  }
  // Answers at once from the last outcome; the time argument is not used.
  return ok_;
}

}  // namespace parvek
