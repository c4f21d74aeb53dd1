#include "menu_bar_mirror.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace parvek {
namespace {

// MenuId::Count stands for the bar itself.
constexpr MenuId kBar = MenuId::Count;

struct Place {
  MenuId id;
  MenuId parent;
};

// The menus in display order, each under its parent.
constexpr Place kTree[] = {
    {MenuId::Game, kBar},
    {MenuId::GameType0, MenuId::Game},
    {MenuId::Diff0Easy, MenuId::GameType0},
    {MenuId::Diff0Normal, MenuId::GameType0},
    {MenuId::Diff0Hard, MenuId::GameType0},
    {MenuId::GameType1, MenuId::Game},
    {MenuId::Diff1Easy, MenuId::GameType1},
    {MenuId::Diff1Normal, MenuId::GameType1},
    {MenuId::Diff1Hard, MenuId::GameType1},
    {MenuId::GameType2, MenuId::Game},
    {MenuId::Net0, MenuId::GameType2},
    {MenuId::Diff2Easy, MenuId::Net0},
    {MenuId::Diff2Normal, MenuId::Net0},
    {MenuId::Diff2Hard, MenuId::Net0},
    {MenuId::Net1, MenuId::GameType2},
    {MenuId::Line1, MenuId::Game},
    {MenuId::QuitGame, MenuId::Game},
    {MenuId::Line2, MenuId::Game},
    {MenuId::Exit, MenuId::Game},
    {MenuId::Setup, kBar},
    {MenuId::Tip, MenuId::Setup},
    {MenuId::Reflesh, MenuId::Setup},
    {MenuId::Pause, MenuId::Setup},
    {MenuId::Line5, MenuId::Setup},
    {MenuId::Music, MenuId::Setup},
    {MenuId::Sound, MenuId::Setup},
    {MenuId::AboutRecord, kBar},
    {MenuId::Record, MenuId::AboutRecord},
    {MenuId::Line3, MenuId::AboutRecord},
    {MenuId::LookOnline, MenuId::AboutRecord},
    {MenuId::About, kBar},
    {MenuId::Help, MenuId::About},
    {MenuId::Explain, MenuId::About},
    {MenuId::Author, MenuId::About},
    {MenuId::Test2, MenuId::About},
    {MenuId::Test, MenuId::About},
};
static_assert(std::size(kTree) == static_cast<std::size_t>(MenuId::Count));

bool HasChildren(MenuId id) {
  for (const Place& p : kTree)
    if (p.parent == id) return true;
  return false;
}

MenuId ParentOf(MenuId id) {
  for (const Place& p : kTree)
    if (p.id == id) return p.parent;
  return kBar;
}

QString Caption(const MenuItem& item) { return QString::fromStdString(item.caption); }

}  // namespace

MenuBarMirror::MenuBarMirror(QMenuBar* bar, const MenuModel& model, std::function<void(MenuId)> chosen)
    : QObject(bar), chosen_(std::move(chosen)) {
  std::array<QMenu*, static_cast<std::size_t>(MenuId::Count)> menus{};
  for (const Place& p : kTree) {
    const MenuItem& item = model[p.id];
    QMenu* parent = p.parent == kBar ? nullptr : menus[static_cast<std::size_t>(p.parent)];
    QAction* action = nullptr;
    if (HasChildren(p.id)) {
      QMenu* menu = parent ? parent->addMenu(Caption(item)) : bar->addMenu(Caption(item));
      menus[static_cast<std::size_t>(p.id)] = menu;
      action = menu->menuAction();
    } else if (item.caption == "-") {
      action = parent->addSeparator();
    } else {
      action = parent->addAction(Caption(item));
      if (!item.shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
      const MenuId id = p.id;
      connect(action, &QAction::triggered, this, [this, id] { chosen_(id); });
    }
    actions_[static_cast<std::size_t>(p.id)] = action;
  }
  Sync(model);
}

void MenuBarMirror::Sync(const MenuModel& model) {
  for (const Place& p : kTree) {
    const MenuItem& item = model[p.id];
    QAction* action = Action(p.id);
    action->setVisible(item.visible);
    if (item.caption == "-") continue;
    action->setText(Caption(item));
    // An item under a disabled menu is disabled too, so that its shortcut key
    // cannot start what the menu holds back.
    bool enabled = item.enabled;
    for (MenuId up = p.parent; up != kBar; up = ParentOf(up)) enabled = enabled && model[up].enabled;
    action->setEnabled(enabled);
    // Only a checked item is checkable, so that choosing an item never
    // toggles a mark the model does not hold.
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }
}

}  // namespace parvek
