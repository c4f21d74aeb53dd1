// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A matched pair's path stays on screen for 100 ms while events are served,
// and a failed relay opens a message box. Input that arrives meanwhile would
// act on choices the running resolution still reads, could start a second
// resolution of the same pair, or would reach the partner before the press
// that is under way. It is held instead, and applied in arrival order once
// the input under way is done.
#include <functional>

namespace parvek {

struct Game;

// Runs `body` unless another input is under way, in which case `again` is
// held. Input held while `body` runs is applied right after it, in order.
void ApplyInOrder(Game& g, std::function<void()> again, const std::function<void()>& body);

// A menu command that must not cut into input under way (hint, reshuffle,
// pause): runs at once, or after the input under way.
void RunInOrder(Game& g, const std::function<void()>& command);

}  // namespace parvek
