// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text the music tracks are written in. One statement per line, "# "
// starts a comment, and a line starting with '|' continues the statement
// above it.
//
//   title TEXT
//   tempo BPM                       quarter notes per minute
//   meter BEATS                     quarter-note beats per bar
//   key PITCH                       MIDI pitch of degree 1
//   voice NAME PROGRAM VOLUME PAN   General MIDI program, or "drums"
//   section NAME [like OTHER]       a section, empty or copied from another
//     tempo BPM                     the tempo from this section on
//     line VOICE [+N|-N] [vN] | 3_ 5_ 6 1' - | ...   a melody, bar by bar
//     chords | 1 | 4 5:1 6m:1 | ...                  chords, bar by bar
//     pattern VOICE STYLE [+N|-N]   accompaniment from the chords
//     drums VOICE STYLE             percussion
//     move FROM TO                  a copied section's lines, to another voice
//     octave VOICE N                shifts a voice's lines and patterns
//     drop VOICE                    removes a voice's lines and patterns
//   form NAME NAME ...              the order the sections play in
//
// Notes are numbered-notation degrees: 1 to 7 of the key, 0 a rest, '#' or
// 'b' before, "'" (up) or ',' (down) octave marks after. A note lasts a beat;
// each '_' halves it, '.' adds half, "/3" makes a triplet, and a '-' token
// holds the note before one beat longer. Chords are degrees with a quality
// (m 7 m7 M7 6 dim sus2 sus4 add9), an optional /BASS degree and :BEATS; '%'
// repeats the chord before, '0' is silence. Every bar must be full.
#include <string>

#include "song.h"

namespace parvek::assetgen {

// Throws std::runtime_error naming the line of the first mistake.
Song ParseTrackText(const std::string& text);

}  // namespace parvek::assetgen
