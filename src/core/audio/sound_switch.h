// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device check and the sound effects switch.
#include <string>

namespace parvek {

struct Game;

// The sound part of the main window's load: asks for a sound device, turns
// off in memory what cannot sound, starts the music (with its file in `dataDir`) and sets the two
// switch items; without a device both switches are disabled, without a
// SoundFont the music switch is.
void InitSound(Game& g, const std::string& dataDir);

// The load's sound step while the sound output is still starting: the
// switches show the saved choices, disabled until InitSound, once the output
// is ready, knows what can sound.
void AwaitSoundOutput(Game& g);

// The sound effects menu item: turns the effects on or off.
void SoundCommand(Game& g);

}  // namespace parvek
