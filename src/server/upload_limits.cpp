// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/upload_limits.h"

namespace parvek {
namespace {

bool Expired(int64_t thenMs, int64_t nowMs) { return nowMs - thenMs >= kLimitWindowMs; }

}  // namespace

bool UploadRateLimiter::Allow(const QString& client, int64_t nowMs) {
  if (perMinute_ <= 0) return true;
  ForgetIdleClients(nowMs);
  std::deque<int64_t>& times = recent_[client];
  while (!times.empty() && Expired(times.front(), nowMs)) times.pop_front();
  if (static_cast<int>(times.size()) >= perMinute_) return false;
  times.push_back(nowMs);
  return true;
}

// Once a minute, so that the clients of long ago cost no memory.
void UploadRateLimiter::ForgetIdleClients(int64_t nowMs) {
  if (!Expired(lastSweepMs_, nowMs)) return;
  lastSweepMs_ = nowMs;
  for (auto it = recent_.begin(); it != recent_.end();) {
    if (it->empty() || Expired(it->back(), nowMs))
      it = recent_.erase(it);
    else
      ++it;
  }
}

void RepeatFilter::ForgetExpired(int64_t nowMs) {
  while (!order_.empty() && Expired(order_.front().first, nowMs)) {
    stored_.remove(order_.front().second);
    order_.pop_front();
  }
}

bool RepeatFilter::Seen(const QByteArray& fingerprint, int64_t nowMs) {
  ForgetExpired(nowMs);
  return stored_.contains(fingerprint);
}

void RepeatFilter::Remember(const QByteArray& fingerprint, int64_t nowMs) {
  ForgetExpired(nowMs);
  if (stored_.contains(fingerprint)) return;
  stored_.insert(fingerprint, nowMs);
  order_.emplace_back(nowMs, fingerprint);
}

}  // namespace parvek
