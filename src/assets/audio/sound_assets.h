// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound effects and music tracks made by the asset generator at build
// time and carried inside the program.
#include <cstdint>
#include <span>
#include <string_view>

namespace parvek {

// The RIFF WAVE file of effect `id`; empty when there is none.
std::string_view EffectBytes(int16_t id);
// The standard MIDI file of track `id` (101 to 117); empty when there is none.
std::string_view MidiTrackBytes(int16_t id);

// The ids carried, in increasing order.
std::span<const int16_t> EffectIds();
std::span<const int16_t> MidiTrackIds();

}  // namespace parvek
