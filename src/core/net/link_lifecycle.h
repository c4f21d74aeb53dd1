// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common end of network play: a failed send, the socket's report of a
// lost link or the partner's goodbye turn the game into single play.

#include "core/support/texts.h"

namespace parvek {

struct Game;

inline constexpr const char* kLinkLostText = TextId("連線已經中斷,目前狀態變成單人過關模式.");

// Tells the user `text` and goes on as single play with the current board.
// A loss noticed again while the box is open (a failed send, the socket's
// own close) is the same loss and shows nothing more.
void FallBackToSingle(Game& g, const char* text);

// The link closed or its partner vanished, as the socket reports it. A
// network game that is running falls back as for a failed send; otherwise
// nothing changes.
void LinkLost(Game& g);

}  // namespace parvek
