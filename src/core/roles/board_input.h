// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the board takes presses, and the keyboard's focus on it.
namespace parvek {

class BoardInput {
 public:
  virtual ~BoardInput() = default;
  // The partner's cursor picture takes presses exactly when the board does.
  virtual void SetBoardEnabled(bool enabled) = 0;
  virtual void FocusBoard() = 0;
};

}  // namespace parvek
