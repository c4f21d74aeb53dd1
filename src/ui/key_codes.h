// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's keys and pointer buttons as the keys and buttons the input procedures
// take.
#include <Qt>
#include <cstdint>

#include "core/input/pointer_input.h"

namespace parvek {

// Space chooses, the arrows move; every other key is `Key::Other`.
Key CoreKey(int qtKey);

// The left, right and middle buttons; any other is `PointerButton::Other`.
PointerButton CoreButton(Qt::MouseButton button);

// The left, right and middle buttons held down.
HeldButtons ButtonState(Qt::MouseButtons buttons);

}  // namespace parvek
