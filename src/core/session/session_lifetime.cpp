#include "session/session_lifetime.h"

#include "audio/music.h"
#include "game.h"
#include "session/menu_states.h"

namespace parvek {

void LoadSession(Game& g) {
  g.screen.ShowTitleScreen();
  g.scoreQualified = false;
  g.session.paused = false;
  g.tileFrameStyle() = 0;
  SetIdleMenus(g);
}

void EndSession(Game& g) { g.session.gameOver = true; }

void CloseSession(Game& g) {
  EndSession(g);
  g.loop.WaitYielding(100);
  StopMusicAtClose(g);
}

}  // namespace parvek
