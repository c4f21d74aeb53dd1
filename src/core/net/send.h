// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sending on the co-op link: a message goes out encoded; a failed send ends
// network play.
#include "core/net/wire_messages.h"

namespace parvek {

struct Game;

// Sends one message and returns whether it went out; a failed send ends
// network play (FallBackToSingle).
bool sendCnData(Game& g, const WireMessage& message);

// Sends one message; a failure only returns false.
bool SendWithoutFallBack(Game& g, const WireMessage& message);

}  // namespace parvek
