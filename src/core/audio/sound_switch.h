// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device check and the sound effects switch.
#include <string>

namespace parvek {

struct Game;

// The sound part of the main window's load: puts the music file in
// `dataDir`, asks for a sound device and starts the sound with it.
void InitSound(Game& g, const std::string& dataDir);

// The load's sound step while the sound output is still starting: the music
// file goes in `dataDir`; the switches show the saved choices, disabled until
// StartSound, once the output is ready, knows what can sound.
void AwaitSoundOutput(Game& g, const std::string& dataDir);

// The sound output is at hand, with a device or not: turns off in memory what
// cannot sound, starts the music and sets the two switch items; without a
// device both switches are disabled, without a SoundFont the music switch
// is. A late output comes as an input, in the middle of a game if one runs
// (the music's track is drawn from the game's random numbers).
void StartSound(Game& g, bool soundDevice);

// The sound effects menu item: turns the effects on or off.
void SoundCommand(Game& g);

}  // namespace parvek
