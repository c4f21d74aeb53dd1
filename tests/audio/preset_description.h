// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All a synthesiser plays a preset with, written out with names in place of
// the lists' indices, so that a cut font's preset and the whole font's can be
// compared: every zone's generators and modulators, each instrument's zones,
// each sample's header (its loop from its own start, its linked half by
// name) and its points with the 46 after them.
#include <string>

#include "audio/midi_file.h"
#include "tools/soundfont/sound_font.h"

namespace parvek {

// Empty when `font` has no such preset.
std::string DescribePreset(const soundfont::SoundFont& font, const MidiPreset& preset);

}  // namespace parvek
