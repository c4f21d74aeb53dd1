// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture that shows where the network partner points.
#include <cstdint>

namespace parvek {

class PartnerCursor {
 public:
  virtual ~PartnerCursor() = default;
  virtual void SetPartnerCursorVisible(bool visible) = 0;
  // Places the picture with its top-left corner at (left, top) of the window.
  virtual void MovePartnerCursor(int16_t left, int16_t top) = 0;
};

}  // namespace parvek
