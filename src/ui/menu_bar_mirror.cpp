// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_bar_mirror.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "ui/i18n/tr.h"

namespace parvek {
namespace {

// The hint item's caption with its number: the pattern with (-?\d+) for %1.
const QRegularExpression& HintCaptionShape() {
  static const QRegularExpression shape = [] {
    const QString pattern = QString::fromUtf8(kHintCaptionPattern);
    const qsizetype number = pattern.indexOf("%1");
    return QRegularExpression("^" + QRegularExpression::escape(pattern.left(number)) + "(-?\\d+)" +
                              QRegularExpression::escape(pattern.mid(number + 2)) + "$");
  }();
  return shape;
}

// A caption is a source text, or the hint's pattern with its number filled in.
QString Caption(const MenuItem& item) {
  const QRegularExpressionMatch hint = HintCaptionShape().match(QString::fromStdString(item.caption));
  if (hint.hasMatch()) return Tr(kHintCaptionPattern).arg(hint.captured(1));
  return Tr(item.caption.c_str());
}

}  // namespace

MenuBarMirror::MenuBarMirror(QMenuBar* bar, const MenuModel& model, std::function<void(MenuId)> chosen)
    : QObject(bar), chosen_(std::move(chosen)) {
  std::array<QMenu*, kMenuItemCount> menus{};
  // In display order, every menu is made before the items under it.
  for (const MenuId id : DisplayOrder()) {
    const auto i = static_cast<std::size_t>(id);
    const MenuItem& item = model[id];
    const MenuId up = ParentOf(id);
    QMenu* parent = up == kMenuBar ? nullptr : menus[static_cast<std::size_t>(up)];
    QAction* action = nullptr;
    if (HoldsItems(id)) {
      QMenu* menu = parent ? parent->addMenu(Caption(item)) : bar->addMenu(Caption(item));
      menus[i] = menu;
      action = menu->menuAction();
    } else if (item.caption == "-") {
      action = parent->addSeparator();
    } else {
      action = parent->addAction(Caption(item));
      if (!item.shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
      connect(action, &QAction::triggered, this, [this, id] { chosen_(id); });
    }
    actions_[i] = action;
  }
  Sync(model);
}

void MenuBarMirror::Sync(const MenuModel& model) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(MenuId::Count); ++i) {
    const MenuId id = static_cast<MenuId>(i);
    const MenuItem& item = model[id];
    QAction* action = Action(id);
    action->setVisible(item.visible);
    if (item.caption == "-") continue;
    action->setText(Caption(item));
    action->setEnabled(model.EffectivelyEnabled(id));
    // Only a checked item is checkable, so that choosing an item never
    // toggles a mark the model does not hold.
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }
}

}  // namespace parvek
