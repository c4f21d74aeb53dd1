#pragma once
// Where the General MIDI SoundFont for the music player is found.
#include <span>
#include <string>
#include <vector>

namespace parvek {

// The places a Debian system keeps a General MIDI SoundFont, the small one
// the tracks were arranged for first: every track start reloads the font,
// so a large one would stall each start.
std::vector<std::string> SystemSoundFonts();

// The first of `places` that is a file; empty when none is. Only an existing
// path may be handed to SDL_mixer: a missing one makes every MIDI load fail.
std::string FindSoundFont(std::span<const std::string> places);

}  // namespace parvek
