// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Abuse limits on uploads: how many one client address may make in a minute,
// and the same upload repeated within a minute, which is stored once. Time is
// handed in (milliseconds on any steady clock), so tests need no waiting.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>

namespace parvek {

inline constexpr int64_t kLimitWindowMs = 60000;

class UploadRateLimiter {
 public:
  // 0 uploads a minute means no limit.
  explicit UploadRateLimiter(int uploadsPerMinute) : perMinute_(uploadsPerMinute) {}

  // Counts an upload from `client` at `nowMs`; false when the client has
  // already made its uploads of the last minute (the refused one not counted).
  bool Allow(const QString& client, int64_t nowMs);

 private:
  void ForgetIdleClients(int64_t nowMs);

  int perMinute_;
  QHash<QString, std::deque<int64_t>> recent_;
  int64_t lastSweepMs_ = 0;
};

class RepeatFilter {
 public:
  // Whether an upload with the same `fingerprint` was stored less than a
  // minute before `nowMs`.
  bool Seen(const QByteArray& fingerprint, int64_t nowMs);
  // Notes that the upload was stored at `nowMs`.
  void Remember(const QByteArray& fingerprint, int64_t nowMs);

 private:
  void ForgetExpired(int64_t nowMs);

  QHash<QByteArray, int64_t> stored_;
  std::deque<std::pair<int64_t, QByteArray>> order_;
};

}  // namespace parvek
