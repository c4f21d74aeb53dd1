// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/starting_state.h"

#include "core/game.h"
#include "core/session/menu_states.h"

namespace parvek {

// Copies the eleven fields that outlive a game out of settings, session, audio, input and player1.
// ApplyStart writes back exactly these, so a field added to StartingState has to be added to both
// functions.
StartingState StartOf(const Game& g) {
  return {.advance = g.settings.advance,
          .music = g.settings.music,
          .sound = g.settings.sound,
          .testMode = g.settings.testMode,
          .paused = g.session.paused,
          .soundDevice = g.audio.soundDevice,
          .musicAvailable = g.audio.musicAvailable,
          .musicTimerEnabled = g.audio.musicTimerEnabled,
          .cursorLeft = g.input.cursorLeft,
          .cursorTop = g.input.cursorTop,
          .tileFrameStyle = g.player1.tileFrameStyle};
}

void ApplyStart(Game& g, const StartingState& start) {
  g.settings.advance = start.advance;
  g.settings.music = start.music;
  g.settings.sound = start.sound;
  g.settings.testMode = start.testMode;
  g.session.paused = start.paused;
  g.audio.soundDevice = start.soundDevice;
  g.audio.musicAvailable = start.musicAvailable;
  g.audio.musicTimerEnabled = start.musicTimerEnabled;
  g.input.cursorLeft = start.cursorLeft;
  g.input.cursorTop = start.cursorTop;
  g.player1.tileFrameStyle = start.tileFrameStyle;
  // The menus are rebuilt from the fields just written. The idle menus go first, and the paused
  // menus are laid over them only when the game starts paused. ShowSwitches runs after both.
  SetIdleMenus(g);
  if (start.paused) SetPausedMenus(g);
  ShowSwitches(g);
}

}  // namespace parvek
