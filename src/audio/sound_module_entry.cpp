// The entry of the sound module (parvek-sound.so), the one name it exports.
#include <SDL_thread.h>

#include "audio/sdl_audio.h"
#include "audio/sound_fonts.h"
#include "audio/sound_module.h"

namespace {

int OpenSound(void* made) {
  *static_cast<parvek::Sound**>(made) = new parvek::SdlAudio(parvek::SystemSoundFonts());
  return 0;
}

}  // namespace

// Opens the device on an SDL thread: SDL frees what it keeps for a thread
// (its error text) only for its own threads, and the caller is none.
extern "C" __attribute__((visibility("default"))) parvek::Sound* parvek_create_sound() {
  parvek::Sound* made = nullptr;
  SDL_Thread* opener = SDL_CreateThread(OpenSound, "parvek-sound", &made);
  if (!opener) return nullptr;
  SDL_WaitThread(opener, nullptr);
  return made;
}
