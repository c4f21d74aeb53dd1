// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_codes.h"

namespace parvek {

// Takes the int a key event reports; every key not listed here, Enter or Escape for example,
// becomes Key::Other.
Key CoreKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space: return Key::Choose;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    default: return Key::Other;
  }
}

// Only left, right and middle are mapped; any other button, such as a back button, becomes
// PointerButton::Other.
PointerButton CoreButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return PointerButton::Primary;
    case Qt::RightButton: return PointerButton::Secondary;
    case Qt::MiddleButton: return PointerButton::Middle;
    default: return PointerButton::Other;
  }
}

HeldButtons ButtonState(Qt::MouseButtons buttons) {
  // Each flag is tested on its own, in the order left, right, middle, so holding left and right
  // together gives {true, true, false}.
  return {buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton), buttons.testFlag(Qt::MiddleButton)};
}

}  // namespace parvek
