// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/replay_checks.h"

#include "server/replay_check.h"

namespace parvek {

ReplayChecks::ReplayChecks(int threads, int queued) : queued_(static_cast<size_t>(queued)) {
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

ReplayChecks::~ReplayChecks() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& w : workers_) w.join();
}

bool ReplayChecks::Check(ScoreEntry entry, Language language, std::function<void(std::optional<QString>)> done) {
  {
    const std::lock_guard lock(mutex_);
    if (jobs_.size() >= queued_) return false;
    jobs_.push_back({std::move(entry), language, std::move(done)});
  }
  wake_.notify_one();
  return true;
}

void ReplayChecks::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    std::optional<QString> disagreement = ReplayDisagreement(job.entry, job.language);
    QMetaObject::invokeMethod(this, [done = std::move(job.done), disagreement = std::move(disagreement)] {
      done(disagreement);
    });
    lock.lock();
  }
}

}  // namespace parvek
