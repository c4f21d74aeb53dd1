// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus as the player sees them, mirrored from the core's menu model.
namespace parvek {

class MenuView {
 public:
  virtual ~MenuView() = default;
  // The menu model changed; the view shows it again.
  virtual void MenusChanged() = 0;
};

}  // namespace parvek
