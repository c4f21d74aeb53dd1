// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the sound module and makes its output, without linking a sound
// library into the program.
#include <memory>
#include <span>
#include <string>

#include "audio/sound_module.h"

namespace parvek {

// The output the module made, or why there is none.
struct LoadedSound {
  std::unique_ptr<SoundSystem> output;
  std::string error;  // empty when `output` is there
};

// Loads the first of `modules` that exists (a build tree's module beside the
// program comes before the installed one) and makes its output with
// `soundFonts`. A module that is missing, is no library of ours or cannot
// make its output gives no output and says why. A loaded module stays
// loaded for the program's life: its output's code is in it.
LoadedSound LoadSoundModule(std::span<const std::string> modules, std::span<const std::string> soundFonts);

}  // namespace parvek
