// The entry of the sound module (parvek-sound.so), the one name it exports.
#include "audio/sdl_audio.h"
#include "audio/sound_fonts.h"
#include "audio/sound_module.h"

extern "C" __attribute__((visibility("default"))) parvek::Sound* parvek_create_sound() {
  return new parvek::SdlAudio(parvek::SystemSoundFonts());
}
