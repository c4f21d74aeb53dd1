// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player reads when the relay turns the link away or goes.
#include <QString>

#include "core/net/relay_hello.h"

namespace parvek {

QString RelayRefusalText(RelayRefusal why);
// The relay closed, or ended the connection, before it paired the link.
QString RelayLostText();
// The relay answered something that is not the relay's hello.
QString RelayGarbageText();

}  // namespace parvek
