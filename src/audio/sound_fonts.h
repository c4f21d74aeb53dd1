#pragma once
// Where the General MIDI SoundFont for the music player is found.
#include <string>

namespace parvek {

// The first SoundFont of the known places that exists; empty when none does.
// Only an existing path may be handed to SDL_mixer: a missing one makes
// every MIDI load fail.
std::string FindSoundFont();

}  // namespace parvek
