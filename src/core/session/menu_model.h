// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar as data: the tree of menus and the state of every item. The
// window only mirrors it.
#include <array>
#include <cstddef>
#include <string>

#include "core/support/texts.h"

namespace parvek {

// Journals keep these numbers, so a new item goes at the end whatever its
// place on the menu bar (DisplayOrder).
enum class MenuId : std::size_t {
  Game,
  GameType0, Diff0Easy, Diff0Normal, Diff0Hard,
  GameType1, Diff1Easy, Diff1Normal, Diff1Hard,
  GameType2, NetHost, Diff2Easy, Diff2Normal, Diff2Hard, NetJoin,
  QuitSeparator, QuitGame, ExitSeparator, Exit,
  Setup, Hint, Reshuffle, Pause, SwitchesSeparator, Music, Sound, LeaderboardServer,
  LanguageMenu, LanguageTraditional, LanguageSimplified, LanguageEnglish,
  AboutRecord, Record, OnlineSeparator, LookOnline,
  About, Help, Explain, Author, HiddenTest2, HiddenTest,
  ReplayList,
  Count
};

// Stands for the menu bar itself, the parent of the top menus.
inline constexpr MenuId kMenuBar = MenuId::Count;

inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuId::Count);

// Every item in display order: every menu comes before the items under it.
const std::array<MenuId, kMenuItemCount>& DisplayOrder();
// The menu an item is under.
MenuId ParentOf(MenuId id);
// True for a menu that holds items, false for a command or a separator.
bool HoldsItems(MenuId id);

struct MenuItem {
  std::string caption;  // "&" marks the access key, "-" is a separator
  std::string shortcut;
  bool enabled = true;
  bool checked = false;
  bool visible = true;
};

class MenuModel {
 public:
  MenuModel();
  MenuItem& operator[](MenuId id) { return items_[static_cast<std::size_t>(id)]; }
  const MenuItem& operator[](MenuId id) const { return items_[static_cast<std::size_t>(id)]; }
  // An item under a disabled menu is disabled too, so that its shortcut key
  // cannot start what the menu holds back.
  bool EffectivelyEnabled(MenuId id) const;

 private:
  std::array<MenuItem, kMenuItemCount> items_;
};

// The hint item's caption during a game, N for the hints left; the window
// translates the pattern and fills in the number again.
inline constexpr const char* kHintCaptionPattern = TextId("提示:剩 %1 次");
std::string HintCaption(int hintsLeft);

}  // namespace parvek
