// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A partner that vanishes in play, on a real link between two network
// namespaces: how long each side takes to notice.

namespace parvek {

// In `runs` games the host presses a pair as an nftables rule starts dropping
// every packet between the two; prints the time from the drop to each side's
// fall-back message (the host with its press unacknowledged, the guest with
// nothing to send). Without the namespaces of tests/net/with_namespaces.sh it
// says so and does nothing. False when a game could not be set up or a side
// never noticed.
bool RunLinkDropBench(int runs);

}  // namespace parvek
