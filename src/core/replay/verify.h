// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Verifying a replay: its journal played again by the core with no window and
// no real clock, and the figures it ends with held against its header.
#include <cstdint>
#include <functional>
#include <string>

#include "core/replay/playback.h"
#include "core/replay/replay_file.h"

namespace parvek {

enum class Verdict {
  Agrees,
  Disagrees,          // the core asked for something other than the journal's next entry
  EndsEarly,          // the journal stops while the game goes on
  Damaged,            // an entry of the journal cannot be read
  TooLong,            // more steps than any game takes
  OverTime,           // the caller's time for the check ran out
  EndedTheProgram,    // the game asked to end the program
  DifficultyDiffers,  // the game was played at another difficulty than the header says
  GameTypeDiffers,
  LevelDiffers,
  ScoreDiffers,
};

struct Verification {
  Verdict verdict = Verdict::Agrees;
  // What the game came to, as far as it was played.
  ReplayHeader played;
  uint64_t steps = 0;
  // The game acted on messages its partner's machine alone decided (a co-op
  // guest's boards and scores): it agrees with itself, but its figures rest
  // on a machine that was not played again.
  bool tookPartnersWord = false;
};

// Asked now and then while the game plays; false stops the check.
using WithinTime = std::function<bool()>;

Verification VerifyReplay(const Replay& replay, uint64_t maxSteps = kMaxPlaybackSteps, WithinTime withinTime = {});

// What did not agree, in Traditional Chinese, for the player and the server.
std::string VerdictText(Verdict verdict);

}  // namespace parvek
