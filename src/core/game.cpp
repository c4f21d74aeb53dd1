#include "core/game.h"

namespace parvek {

void PlayEffect(Game& g, Effect effect) {
  if (g.soundOn) g.effects.PlaySoundEffect(effect);
}

void ShowCounters(Game& g) {
  if (g.session.levelRunning && !g.session.gameOver) g.statusStrip.DrawBar();
}

}  // namespace parvek
