#include "ui/key_codes.h"

namespace parvek {

int16_t VirtualKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
  }
  // Qt's codes of digits and capital letters are their ASCII codes, as are
  // the virtual key codes.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<int16_t>(qtKey);
  return 0;
}

int16_t ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int16_t ButtonState(Qt::MouseButtons buttons) {
  int16_t state = 0;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (buttons & b) state = static_cast<int16_t>(state + ButtonCode(b));
  return state;
}

}  // namespace parvek
