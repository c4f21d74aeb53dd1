#pragma once
// Qt's keys and pointer buttons as the virtual key codes and button numbers
// the input procedures take.
#include <Qt>
#include <cstdint>

namespace parvek {

// 32 space, 37 to 40 the arrows, letters and digits as their capitals'
// codes; 0 for every other key.
int16_t VirtualKeyCode(int qtKey);

// 1 primary, 2 secondary, 4 middle, 0 any other.
int16_t ButtonCode(Qt::MouseButton button);

// The pressed buttons as the sum of their numbers.
int16_t ButtonState(Qt::MouseButtons buttons);

}  // namespace parvek
