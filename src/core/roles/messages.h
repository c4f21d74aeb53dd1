// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two lines of text over the board: the first hides itself after a
// while, the second stays until it is hidden.
#include <string>

namespace parvek {

class Messages {
 public:
  virtual ~Messages() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowMessage2(const std::string& text) = 0;
  virtual void HideMessage2() = 0;
};

}  // namespace parvek
