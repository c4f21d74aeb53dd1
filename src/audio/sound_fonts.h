// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the General MIDI SoundFont for the music player is found.
#include <span>
#include <string>
#include <vector>

namespace parvek {

// The places a Debian system keeps a full General MIDI SoundFont, the small
// one the tracks were arranged for (and the game's own is cut from) first:
// the synthesiser holds the font for the program's life, so a large one would
// weigh on memory all along.
std::vector<std::string> SystemSoundFonts();

// The first of `places` that is a whole, readable SoundFont; empty when none
// is, and the music is then known to be unavailable before any track is
// asked for.
std::string FindSoundFont(std::span<const std::string> places);

}  // namespace parvek
