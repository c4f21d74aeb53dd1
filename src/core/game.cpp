#include "core/game.h"

namespace parvek {

void PlayEffect(Game& g, Effect effect) {
  if (g.soundOn) g.sound.PlaySoundEffect(effect);
}

}  // namespace parvek
