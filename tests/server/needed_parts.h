#pragma once
// A test whose real part (a PostgreSQL cluster, root's mounts) is missing is
// skipped on a developer's machine; on CI as root every part is installed, so
// there a missing one fails the test with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGlobal>

namespace parvek {

inline bool EveryPartMustBeThere() { return qEnvironmentVariableIsSet("CI") && geteuid() == 0; }

}  // namespace parvek

#define PARVEK_NEED(condition, reason)                  \
  do {                                                  \
    if (!(condition)) {                                 \
      if (::parvek::EveryPartMustBeThere()) FAIL() << (reason); \
      GTEST_SKIP() << (reason);                         \
    }                                                   \
  } while (false)
