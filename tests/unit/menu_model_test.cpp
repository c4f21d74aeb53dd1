// SPDX-License-Identifier: GPL-3.0-or-later
// The menu tree and the enabled state an item has in it.
#include "core/session/menu_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace parvek {
namespace {

// ParentOf gives the menu that holds an item, and top-level menus return kMenuBar. Nesting can go
// three deep: Diff2Normal sits under NetHost, under GameType2, under Game.
TEST(MenuModel, EachItemSitsUnderItsMenu) {
  const struct {
    MenuId id;
    MenuId parent;
  } cases[] = {
      {MenuId::Game, kMenuBar},           {MenuId::Setup, kMenuBar},          {MenuId::AboutRecord, kMenuBar},
      {MenuId::About, kMenuBar},          {MenuId::GameType0, MenuId::Game},  {MenuId::Diff0Easy, MenuId::GameType0},
      {MenuId::Diff1Hard, MenuId::GameType1}, {MenuId::NetHost, MenuId::GameType2}, {MenuId::Diff2Normal, MenuId::NetHost},
      {MenuId::NetJoin, MenuId::GameType2},  {MenuId::QuitGame, MenuId::Game},   {MenuId::Exit, MenuId::Game},
      {MenuId::Pause, MenuId::Setup},     {MenuId::Sound, MenuId::Setup},     {MenuId::LookOnline, MenuId::AboutRecord},
      {MenuId::Author, MenuId::About},    {MenuId::HiddenTest, MenuId::About},
      {MenuId::ReplayList, MenuId::AboutRecord},
  };
  for (const auto& c : cases) EXPECT_EQ(ParentOf(c.id), c.parent) << static_cast<int>(c.id);
}

// Filtering DisplayOrder to one menu gives the order its items are shown in, which need not follow
// their enum values. HiddenTest must be the last item shown.
TEST(MenuModel, AnItemAddedAtTheEndOfTheNumbersShowsWhereItsMenuPutsIt) {
  std::vector<MenuId> records;
  for (MenuId id : DisplayOrder())
    if (ParentOf(id) == MenuId::AboutRecord) records.push_back(id);
  EXPECT_EQ(records,
            (std::vector<MenuId>{MenuId::Record, MenuId::ReplayList, MenuId::OnlineSeparator, MenuId::LookOnline}));
  EXPECT_EQ(DisplayOrder().back(), MenuId::HiddenTest);
}

// HoldsItems is true for menus and submenus, including NetHost, and false for plain items and
// separators.
TEST(MenuModel, OnlyMenusHoldItems) {
  for (MenuId id : {MenuId::Game, MenuId::GameType0, MenuId::GameType1, MenuId::GameType2, MenuId::NetHost,
                    MenuId::Setup, MenuId::AboutRecord, MenuId::About})
    EXPECT_TRUE(HoldsItems(id)) << static_cast<int>(id);
  for (MenuId id : {MenuId::Diff0Easy, MenuId::NetJoin, MenuId::QuitSeparator, MenuId::Exit, MenuId::Hint, MenuId::Record,
                    MenuId::HiddenTest})
    EXPECT_FALSE(HoldsItems(id)) << static_cast<int>(id);
}

// EffectivelyEnabled is false when the item itself or any menu above it is disabled. Disabling a
// sibling, another branch or a child item has no effect: GameType2 off disables Diff2Hard through
// NetHost, but Diff0Easy off leaves GameType0 enabled.
TEST(MenuModel, ADisabledMenuDisablesEverythingUnderIt) {
  const struct {
    MenuId disabled;
    MenuId item;
    bool enabled;
  } cases[] = {
      {MenuId::Diff0Easy, MenuId::Diff0Easy, false},  // the item itself
      {MenuId::GameType0, MenuId::Diff0Easy, false},  // its menu
      {MenuId::Game, MenuId::Diff0Easy, false},       // a menu further up
      {MenuId::GameType2, MenuId::Diff2Hard, false},  // two menus up
      {MenuId::NetHost, MenuId::NetJoin, true},             // a sibling menu
      {MenuId::GameType1, MenuId::Diff0Easy, true},   // another menu
      {MenuId::Diff0Easy, MenuId::GameType0, true},   // an item does not disable its menu
      {MenuId::Setup, MenuId::Pause, false},
      {MenuId::Setup, MenuId::Setup, false},
  };
  for (const auto& c : cases) {
    // A fresh model for each case. The ASSERT checks that every item starts enabled, so the later
    // result comes from the one disabled entry alone.
    MenuModel menus;
    ASSERT_TRUE(menus.EffectivelyEnabled(c.item));
    menus[c.disabled].enabled = false;
    EXPECT_EQ(menus.EffectivelyEnabled(c.item), c.enabled)
        << static_cast<int>(c.disabled) << " disabled, item " << static_cast<int>(c.item);
  }
}

}  // namespace
}  // namespace parvek
