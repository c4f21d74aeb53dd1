#pragma once
// The window's sound hooks served by SDL's audio output.
#include "sdl_audio.h"
#include "window_hooks.h"

namespace parvek {

// Every hook calls into `audio`, which must outlive the window.
AudioHooks SdlAudioHooks(SdlAudio& audio);

}  // namespace parvek
