// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Accompaniment drawn from a section's chords, in named styles, and light
// percussion patterns.
#include <string>
#include <vector>

#include "song.h"

namespace parvek::assetgen {

struct Placement {
  double sectionBeat;  // where the section starts in the song
  double sectionBeats;
  int meter;
  int channel;
  int octave;  // shifts the style's own register
};

// A note's velocity from `base` by where it falls in the bar: the first
// beat louder, off-beats softer.
int MetricVelocity(double beatInBar, int base);

// Styles: arp8, arp16, pluck, alberti, block, offbeat, strum, pad, waltz,
// bass, walk. Throws on an unknown style.
void Accompany(const std::string& style, const std::vector<ChordSpan>& spans, const Placement& at,
               std::vector<SongNote>& out);

// Styles: woodblock, shaker, light, waltz, triangle. Throws on an unknown
// style.
void Percussion(const std::string& style, const Placement& at, std::vector<SongNote>& out);

}  // namespace parvek::assetgen
