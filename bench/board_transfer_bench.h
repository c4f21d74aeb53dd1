// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host's whole board transfer over loopback, timed from its first send to
// the moment the guest holds the complete board.

namespace parvek {

// Runs `transfers` transfers in one game and prints their median, minimum
// and maximum; false when the game could not be set up or a transfer never
// completed.
bool RunBoardTransferBench(int transfers);

}  // namespace parvek
