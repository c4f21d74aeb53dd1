// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/socket_timeouts.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace parvek {
namespace {

// A vanished partner must be noticed within 10 s. Two cases:
// - Nothing to send: keepalive probes a link quiet for 2 s (TCP_KEEPIDLE),
//   once a second (TCP_KEEPINTVL). With a user time-out set, Linux gives up
//   once that time has passed since the partner's last segment, so about 5 s
//   after it fell silent; 3 probes (TCP_KEEPCNT) give the same 5 s where the
//   user time-out is not honoured for keepalive.
// - Data unacknowledged (the sends that would otherwise pile up in the kernel
//   for many minutes): TCP_USER_TIMEOUT gives up 5 s after the oldest
//   unacknowledged send.
// Either way about 5 s, 10 s at worst when a send starts just before the
// probes give up. A healthy slow link stays well clear: with 200 ms each way
// TCP resends a lost segment three times within 5 s, and keepalive probes are
// answered by the partner's kernel. The probes are TCP's own: nothing new goes
// into the game's stream.
constexpr int kKeepIdleSeconds = 2;
constexpr int kKeepIntervalSeconds = 1;
constexpr int kKeepProbes = 3;
constexpr int kUserTimeoutMs = 5000;

void Set(int fd, int level, int option, int value) { setsockopt(fd, level, option, &value, sizeof value); }

}  // namespace

void SetVanishedPartnerTimeouts(qintptr descriptor) {
  const int fd = static_cast<int>(descriptor);
  if (fd < 0) return;
  Set(fd, SOL_SOCKET, SO_KEEPALIVE, 1);
  Set(fd, IPPROTO_TCP, TCP_KEEPIDLE, kKeepIdleSeconds);
  Set(fd, IPPROTO_TCP, TCP_KEEPINTVL, kKeepIntervalSeconds);
  Set(fd, IPPROTO_TCP, TCP_KEEPCNT, kKeepProbes);
  Set(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, kUserTimeoutMs);
}

}  // namespace parvek
