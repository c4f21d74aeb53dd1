// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menu bar as a mirror of the core's menu model: the tree of
// menus, captions, shortcut keys and the enabled, checked and visible states
// all come from the model.
#include <QObject>
#include <array>
#include <functional>

#include "core/session/menu_model.h"

class QAction;
class QMenuBar;

namespace parvek {

class MenuBarMirror : public QObject {
 public:
  // `chosen` is called for each command item chosen, by the pointer, its
  // access key or its shortcut key.
  MenuBarMirror(QMenuBar* bar, const MenuModel& model, std::function<void(MenuId)> chosen);

  // Copies every item's state from the model.
  void Sync(const MenuModel& model);
  QAction* Action(MenuId id) const { return actions_[static_cast<std::size_t>(id)]; }

 private:
  std::array<QAction*, static_cast<std::size_t>(MenuId::Count)> actions_{};
  std::function<void(MenuId)> chosen_;
};

}  // namespace parvek
