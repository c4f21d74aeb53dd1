// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music tracks the program carries.
#include <cstdint>
#include <string_view>

namespace parvek {

class MusicTracks {
 public:
  virtual ~MusicTracks() = default;
  // The bytes of the MIDI track carried under `id`; empty when there is none.
  virtual std::string_view MidiResource(int16_t id) = 0;
};

}  // namespace parvek
