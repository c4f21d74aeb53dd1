// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status strip above the board: level, lives, hints, time and scores.
namespace parvek {

class StatusStrip {
 public:
  virtual ~StatusStrip() = default;
  virtual void DrawBar() = 0;
  virtual void ClearBar() = 0;
};

}  // namespace parvek
