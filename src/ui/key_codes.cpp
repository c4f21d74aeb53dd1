#include "ui/key_codes.h"

#include "core/net/wire.h"

namespace parvek {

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

PointerButton CoreButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return PointerButton::Primary;
    case Qt::RightButton: return PointerButton::Secondary;
    case Qt::MiddleButton: return PointerButton::Middle;
    default: return PointerButton::Other;
  }
}

int16_t ButtonState(Qt::MouseButtons buttons) {
  int16_t state = 0;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (buttons & b) state = static_cast<int16_t>(state + ButtonCode(CoreButton(b)));
  return state;
}

}  // namespace parvek
