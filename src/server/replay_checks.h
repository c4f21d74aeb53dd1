// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays uploads' replays again on worker threads of their own, so that the
// thread that serves requests never waits for one, and a slow check holds up
// only the uploads queued behind it. The queue is bounded: a flood of
// uploads is turned away instead of growing the memory and the wait.
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/accept_language.h"
#include "server/score_entry.h"

namespace parvek {

class ReplayChecks : public QObject {
 public:
  // `threads` workers; at most `queued` checks wait for one.
  ReplayChecks(int threads, int queued);
  // Finishes the checks taken, drops those still queued.
  ~ReplayChecks() override;

  // Queues ReplayDisagreement(entry, language); its outcome goes to `done`
  // on this object's thread. False, with `done` never called, when the queue
  // is full.
  bool Check(ScoreEntry entry, Language language, std::function<void(std::optional<QString>)> done);

 private:
  struct Job {
    ScoreEntry entry;
    Language language;
    std::function<void(std::optional<QString>)> done;
  };
  void Work();

  const size_t queued_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace parvek
