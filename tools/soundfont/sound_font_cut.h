// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A SoundFont cut down to some of its presets: those presets with every zone,
// the instruments they use and the samples those use, each sample's points
// followed by the 46 points the format keeps after it, as the full font has
// them. A synthesiser plays the kept presets from the cut file exactly as
// from the whole one.
#include <optional>
#include <span>
#include <string>

#include "audio/midi_file.h"
#include "tools/soundfont/sound_font.h"

namespace parvek::soundfont {

// The words the cut adds to the INFO list's comment.
inline constexpr char kCutComment[] = "Cut by the Parvek build to the presets its music plays.";

// Nothing, with the reason in `error`, when `full` lacks one of `presets`, or
// a kept sample is in ROM or loops outside the points the cut can address.
std::optional<SoundFont> CutSoundFont(const SoundFont& full, std::span<const MidiPreset> presets, std::string& error);

}  // namespace parvek::soundfont
