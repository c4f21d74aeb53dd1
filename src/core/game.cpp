#include "game.h"

namespace parvek {

void PlayEffect(Game& g, SoundId id) {
  if (g.soundOn) g.port.PlaySoundEffect(id);
}

}  // namespace parvek
