// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A standard MIDI file made to start part-way through.
#include <cstdint>
#include <string>
#include <string_view>

namespace parvek {

// `midi` (format 0 or 1, whole) heard from tick `from` on: every event before
// it but the notes takes effect at once, so the instruments, volumes and
// tempo are those in force there.
std::string MidiFromTick(std::string_view midi, uint32_t from);

}  // namespace parvek
