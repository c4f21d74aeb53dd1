// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A co-op game over loopback, recorded on both sides as the window records
// it: the replay each side kept and how its game ended there.
#include "core/replay/replay_file.h"
#include "harness/loopback/side_state.h"

namespace parvek {

struct CoopSide {
  Replay replay;
  SideState end;
};

struct CoopGame {
  CoopSide host;
  CoopSide guest;
};

// A level of normal difficulty cleared by both sides taking pairs in turn, then a pair of
// the next; the guest gives up from the menu, and the host, playing on alone,
// gives up too. Played once in a program; a side that kept no replay fails
// the test that asked.
const CoopGame& ACoopGame();

}  // namespace parvek
