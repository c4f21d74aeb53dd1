// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/upload_replay.h"

#include "core/replay/verify.h"

namespace parvek {

std::string UploadReplay(const JournalRecorder& recorder, const Game& g, int64_t date) {
  const Replay replay = recorder.Finish(g, date);
  if (VerifyReplay(replay).verdict != Verdict::Agrees) return {};
  return EncodeReplay(replay);
}

}  // namespace parvek
