// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The TCP options that turn a partner who vanished without a close (a machine
// asleep, a dropped network, a pulled cable) into an error on the socket.
#include <QtGlobal>

namespace parvek {

// Sets keepalive and the time-out for unacknowledged data on a connected
// socket's descriptor. An option the system refuses keeps its default: the
// link then still ends at the partner's close, or at TCP's own time-outs.
void SetVanishedPartnerTimeouts(qintptr descriptor);

}  // namespace parvek
