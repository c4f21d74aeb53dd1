// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

namespace parvek {

// With sound off the effect is simply skipped.
void PlayEffect(Game& g, Effect effect) {
  if (g.settings.sound) g.effects.PlaySoundEffect(effect);
}

void ShowSwitches(Game& g) {
  g.menus[MenuId::Sound].checked = g.settings.sound;
  g.menus[MenuId::Music].checked = g.settings.music;
  g.menuView.MenusChanged();
}

void ShowCounters(Game& g) {
  // Outside a running level, or once the game is over, nothing is drawn.
  if (g.session.levelRunning && !g.session.gameOver) g.statusStrip.DrawBar();
}

}  // namespace parvek
