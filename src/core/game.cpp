#include "core/game.h"

namespace parvek {

void PlayEffect(Game& g, Effect effect) {
  if (g.soundOn) g.sound.PlaySoundEffect(effect);
}

void ShowCounters(Game& g) {
  if (g.session.levelRunning && !g.session.gameOver) g.screen.DrawBar();
}

}  // namespace parvek
