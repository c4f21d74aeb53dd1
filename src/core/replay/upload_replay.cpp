// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/upload_replay.h"

#include "core/replay/verify.h"

namespace parvek {

std::string UploadReplay(const JournalRecorder& recorder, const Game& g, int64_t date) {
  const std::optional<Replay> replay = recorder.Finish(g, date);
  if (!replay) return {};
  // A co-op guest's figures are its host's word: no one can check them.
  const Verification verification = VerifyReplay(*replay);
  if (verification.verdict != Verdict::Agrees || verification.tookPartnersWord) return {};
  return EncodeReplay(*replay);
}

}  // namespace parvek
