// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/session_lifetime.h"

#include "core/audio/music.h"
#include "core/game.h"
#include "core/session/menu_states.h"

namespace parvek {

void LoadSession(Game& g) {
  g.boardView.ShowTitleScreen();
  // Clears the flag that OfferScore sets when a score makes the table.
  g.scoreQualified = false;
  g.session.paused = false;
  g.player1.tileFrameStyle = 0;
  SetIdleMenus(g);
}

void EndSession(Game& g) { g.session.gameOver = true; }

void CloseSession(Game& g) {
  EndSession(g);
  // The wait serves events, so a running game's loop can see gameOver and wind down before the
  // music stops.
  g.loop.WaitYielding(100);
  StopMusicAtClose(g);
}

}  // namespace parvek
