// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test whose real part (a PostgreSQL cluster, root's mounts, the system's
// General MIDI SoundFont) is missing is skipped on a developer's machine; on
// CI as root every part is installed, so there a missing one fails the test
// with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace parvek {

inline bool EveryPartMustBeThere() { return std::getenv("CI") && geteuid() == 0; }

}  // namespace parvek

#define PARVEK_NEED(condition, reason)                  \
  do {                                                  \
    if (!(condition)) {                                 \
      if (::parvek::EveryPartMustBeThere()) FAIL() << (reason); \
      GTEST_SKIP() << (reason);                         \
    }                                                   \
  } while (false)
