// SPDX-License-Identifier: GPL-3.0-or-later
// Plays arbitrary journals through the core as the verifier does: it must
// never crash or hang, and its steps stay within the budget.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/replay/verify.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek;
  // A smaller budget than the verifier's keeps each run short; the bound is
  // the same code.
  constexpr uint64_t kSteps = 200'000;
  const Replay replay{{}, std::string(reinterpret_cast<const char*>(data), size)};
  const Verification verification = VerifyReplay(replay, kSteps);
  if (verification.steps > kSteps) std::abort();
  return 0;
}
