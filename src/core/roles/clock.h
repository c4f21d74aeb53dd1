// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock the core reads: it never reads one of its own, so that tests can
// run a whole game in virtual time.
#include <cstdint>

namespace parvek {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds; the counter wraps at 2^32.
  virtual uint32_t TickCount() = 0;
  // Wall-clock time in seconds.
  virtual double Now() = 0;
};

}  // namespace parvek
