// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/menu_states.h"

#include "core/game.h"

namespace parvek {
namespace {

// The starts, and the replays: a replay plays in the board a game would hold.
constexpr MenuId kIdleCommands[] = {MenuId::GameType0, MenuId::GameType1, MenuId::GameType2, MenuId::ReplayList};
constexpr MenuId kInPlayCommands[] = {MenuId::Hint, MenuId::Reshuffle, MenuId::Pause, MenuId::QuitGame};

void SetGameMenus(Game& g, bool inGame) {
  for (MenuId id : kIdleCommands) g.menus[id].enabled = !inGame;
  for (MenuId id : kInPlayCommands) g.menus[id].enabled = inGame;
  // A paused game takes no hint and no reshuffle: either would show the
  // board and spend a count while the clock stands.
  if (g.session.paused) {
    g.menus[MenuId::Hint].enabled = false;
    g.menus[MenuId::Reshuffle].enabled = false;
  }
}

}  // namespace

void EnableDifficultiesByAdvance(Game& g) {
  int16_t& advance = g.settings.advance;
  if (advance < 0 || advance > 3) advance = 0;
  for (MenuId id : {MenuId::Diff0Normal, MenuId::Diff1Normal, MenuId::Diff2Normal}) g.menus[id].enabled = advance >= 1;
  for (MenuId id : {MenuId::Diff0Hard, MenuId::Diff1Hard, MenuId::Diff2Hard}) g.menus[id].enabled = advance >= 2;
  g.menuView.MenusChanged();
}

void SetIdleMenus(Game& g) {
  g.menus[MenuId::Hint].caption = TextId("提示");
  SetGameMenus(g, false);
  const bool test = g.settings.testMode;
  g.menus[MenuId::HiddenTest2].visible = test;
  g.menus[MenuId::HiddenTest].visible = test;
  EnableDifficultiesByAdvance(g);
}

void SetInGameMenus(Game& g) {
  SetGameMenus(g, true);
  g.menuView.MenusChanged();
}

void SetEndOfGameMenus(Game& g) {
  SetGameMenus(g, false);
  g.menuView.MenusChanged();
}

void ShowHintsLeft(Game& g) {
  MenuItem& tip = g.menus[MenuId::Hint];
  tip.caption = HintCaption(g.session.hintsLeft);
  tip.enabled = g.session.hintsLeft > 0 && !g.session.paused;
  g.menuView.MenusChanged();
}

void SetPausedMenus(Game& g) {
  const bool open = !g.session.paused && g.gameRunning;
  g.menus[MenuId::Hint].enabled = open && g.session.hintsLeft > 0;
  g.menus[MenuId::Reshuffle].enabled = open;
  g.menuView.MenusChanged();
}

}  // namespace parvek
