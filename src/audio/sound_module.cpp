// SPDX-License-Identifier: GPL-3.0-or-later
// The one symbol parvek_sound.so exports.
#include "audio/sound_module.h"

#include <new>
#include <string>
#include <vector>

#include "audio/sdl_audio.h"

extern "C" __attribute__((visibility("default"))) parvek::SoundSystem* parvek_open_sound(
    const char* const* soundFonts, std::size_t count) {
  try {
    const std::vector<std::string> places(soundFonts, soundFonts + count);
    return new parvek::SdlAudio(places);
  } catch (const std::bad_alloc&) {
    // Nothing is thrown across a C function.
    return nullptr;
  }
}
