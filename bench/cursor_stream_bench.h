// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The partner's pointer moves streamed to a guest: how far behind the
// guest's cursor falls and whether its event loop keeps up.

namespace parvek {

// The host relays `perSecond` pointer moves a second for `seconds` seconds;
// prints the delay from each send to the guest's cursor move for it, the
// backlog of moves sent but not yet shown, and how long a call queued to the
// guest waits. False when the game could not be set up or the last move was
// never shown.
bool RunCursorStreamBench(int perSecond, int seconds);

}  // namespace parvek
