// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/send.h"

#include "core/game.h"
#include "core/net/link_lifecycle.h"
#include "core/net/wire.h"

namespace parvek {

bool SendWithoutFallBack(Game& g, const WireMessage& message) { return g.link.SendText(EncodeMessage(message)); }

// Differs from SendWithoutFallBack only on failure: the link is given up with kLinkLostText before
// false returns, so callers need not end network play themselves.
bool sendCnData(Game& g, const WireMessage& message) {
  if (SendWithoutFallBack(g, message)) return true;
  FallBackToSingle(g, kLinkLostText);
  return false;
}

}  // namespace parvek
