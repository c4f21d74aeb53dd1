// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A store that does its database work on a thread of its own, so that a
// slow database (a lock, a stalled backend, a disk that waits) never holds up
// the thread that serves requests. Writes wait in a queue, and those that
// arrive while the writer is busy go into one commit. The best rows and the
// state of uploads are answered at once from what the thread found last.
// Qt SQL connections belong to the thread that opened them: the store is
// opened, used and closed on the database thread alone.
#include <QDeadlineTimer>
#include <QObject>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "server/score_store.h"

namespace parvek {

class BackgroundScoreStore : public QObject, public ScoreStore {
 public:
  using Opener = std::function<std::variant<std::unique_ptr<ScoreStore>, QString>()>;

  // Opens the store on a new thread and reads its best rows; the store, or
  // the error. An upload still queued after `queueWaitMs` is given up on.
  static std::variant<std::unique_ptr<BackgroundScoreStore>, QString> Start(Opener open, qint64 queueWaitMs);
  // Stores the writes still queued, then closes the database.
  ~BackgroundScoreStore() override;

  // Waits for the database thread.
  bool AddAll(const std::vector<NewEntry>& entries) override;
  // Queued; `stored` is called on this object's thread. A write the database
  // thread has not taken by its deadline is dropped, with a Busy fault; one
  // it has taken is answered with what the database did. Both happen under
  // one lock, so a write is never answered as dropped and stored after.
  void AddAllLater(std::vector<NewEntry> entries, std::function<void(bool)> stored) override;
  // The rows the database thread read last (a read is asked for when that is
  // older than a second), with the rows of every write since; nothing before
  // they were ever read.
  std::optional<std::vector<LeaderboardRow>> Top(Difficulty difficulty, int limit,
                                                 RowFilter filter = RowFilter::All) override;
  // Waits for the database thread.
  std::optional<StoredFingerprints> StoredSince(int64_t sinceMs) override;
  // Waits for the database thread.
  std::optional<QByteArray> ReplayOf(const QByteArray& replayKey) override;
  // Queued; `found` is called on this object's thread.
  void ReplayOfLater(const QByteArray& replayKey, std::function<void(std::optional<QByteArray>)> found) override;
  // What the last write or check found; a new check is asked for when that
  // is older than a second.
  bool Probe(int64_t nowMs) override;
  QString lastError() const override { return lastError_; }
  StoreFault lastFault() const override { return lastFault_; }

 private:
  struct Write {
    std::vector<NewEntry> entries;
    QDeadlineTimer deadline;
    std::function<void(bool)> stored;
  };
  // What a piece of database work found, handed to this object's thread.
  struct Outcome {
    bool ok = true;
    StoreFault fault = StoreFault::None;
    QString error;
    // What `store` says of the work that has just returned `ok`.
    static Outcome Of(const ScoreStore& store, bool ok) {
      return {ok, ok ? StoreFault::None : store.lastFault(), store.lastError()};
    }
  };
  // The best rows of each difficulty, all and verified, at BoardIndex.
  using Best = std::array<std::optional<std::vector<LeaderboardRow>>, kBoards>;

  explicit BackgroundScoreStore(qint64 queueWaitMs);
  void Run(const Opener& open, std::promise<std::optional<QString>>& opened);
  // Runs `work` on the database thread and waits for it.
  void Call(std::function<void(ScoreStore&)> work);
  void StoreBatch(ScoreStore& store, std::vector<std::shared_ptr<Write>> batch);
  // Reads the best rows of each difficulty again; those it could read.
  static Best ReadBest(ScoreStore& store);
  // On this object's thread: takes in what the database thread found.
  void Found(const std::optional<Outcome>& outcome, Best best);
  // Answers a write given up on before the database thread took it.
  void Dropped(const Write& write);
  // Asks the database thread for a check or a read.
  void Ask(bool& what);

  qint64 queueWaitMs_;
  // Shared with the database thread.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Write>> writes_;
  std::deque<std::function<void(ScoreStore&)>> calls_;
  bool checkAsked_ = false;
  bool readAsked_ = false;
  bool stopping_ = false;
  std::thread thread_;

  // This object's thread only.
  Best best_;
  bool ok_ = true;
  StoreFault lastFault_ = StoreFault::None;
  QString lastError_;
  QDeadlineTimer checkDue_;
  QDeadlineTimer readDue_;
};

}  // namespace parvek
