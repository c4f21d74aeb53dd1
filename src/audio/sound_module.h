// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output as a module of its own (parvek_sound.so): the game links
// no sound library and loads this one once its window has painted. The
// module exports one C function that makes the output; everything else
// goes through the core's sound roles.
#include <cstddef>

#include "core/roles/music_player.h"
#include "core/roles/music_tracks.h"
#include "core/roles/sound_effects.h"

namespace parvek {

// One object that plays every role of the sound output, as the module's
// does; deleting it closes the device.
class SoundSystem : public SoundEffects, public MusicPlayer, public MusicTracks {};

// The module's file name, beside the game in the build tree and in the
// installed library folder.
inline constexpr const char* kSoundModuleFile = "parvek_sound.so";

// The entry point's name, and its type: it opens the default output device
// when the machine has one, the music playing with the first whole SoundFont
// of the `count` paths in `soundFonts`. Null only when the output could not
// be made at all.
inline constexpr const char* kSoundModuleEntry = "parvek_open_sound";
using OpenSoundFunction = SoundSystem* (*)(const char* const* soundFonts, std::size_t count);

}  // namespace parvek
