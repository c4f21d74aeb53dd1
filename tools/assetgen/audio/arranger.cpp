// SPDX-License-Identifier: GPL-3.0-or-later
#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace parvek::assetgen {
namespace {

// The chord's tones placed in the octave from `low` upward, lowest first.
std::vector<int> Voicing(const Chord& c, int low) {
  std::vector<int> tones;
  for (int interval : c.intervals) {
    // The double modulo keeps the pitch class in 0 to 11 even for negative values. The tone is
    // then placed in low to low + 11. Example: a C-major third has pc 4; with low 55, (4 − 55) %
    // 12 = −3, which becomes 9, giving 64.
    const int pc = ((c.root + interval) % 12 + 12) % 12;
    tones.push_back(low + ((pc - low) % 12 + 12) % 12);
  }
  std::sort(tones.begin(), tones.end());
  return tones;
}

// The bass note at or above `low`: the root, or the named bass.
int BassNote(const Chord& c, int low) {
  // A negative `bass` means none. A named bass is used as it stands; the placement modulo handles
  // any value.
  const int pc = c.bass >= 0 ? c.bass : ((c.root % 12) + 12) % 12;
  return low + ((pc - low) % 12 + 12) % 12;
}

int Fifth(const Chord& c, int low) {
  // Without a fifth (interval 7), the chord's last interval stands in for it, which needs a
  // non-empty interval list. Accompany skips empty chords.
  const bool hasFifth = std::find(c.intervals.begin(), c.intervals.end(), 7) != c.intervals.end();
  const int pc = ((c.root + (hasFifth ? 7 : c.intervals.back())) % 12 + 12) % 12;
  return low + ((pc - low) % 12 + 12) % 12;
}

// Put moves a note by the section's start and by 12 per octave. Its velocity comes from its beat
// within the section, taken modulo the meter.
struct Context {
  const Placement& at;
  std::vector<SongNote>& out;
  int Shift() const { return 12 * at.octave; }
  double InBar(double beat) const { return std::fmod(beat, at.meter); }
  void Put(double beat, double length, int pitch, int velocity) const {
    out.push_back({at.sectionBeat + beat, length, pitch + Shift(), MetricVelocity(InBar(beat), velocity), at.channel});
  }
};

// Steps through a span at a fixed pace, giving each step's index.
void Steps(const ChordSpan& s, double step, const std::function<void(int, double)>& put) {
  int i = 0;
  // The 0.001 margin stops rounding drift from adding a step at the span's end. Example: a span
  // from beat 0 of length 2 with step 0.5 gives beats 0, 0.5, 1 and 1.5 with indices 0 to 3.
  for (double beat = s.beat; beat < s.beat + s.length - 0.001; beat += step) put(i++, beat);
}

// Broken chords: up and down over the chord with its octave on top.
void Arpeggio(const Context& c, const ChordSpan& s, double step, int low, int octaves) {
  // Example: C major from 55 with one octave gives tones {55, 60, 64, 67}. The cycle adds tones 2
  // and 1 going down, giving {55, 60, 64, 67, 64, 60}, so the ends are not repeated. Notes last
  // 1.6 steps, so each overlaps the next.
  std::vector<int> tones;
  const std::vector<int> base = Voicing(s.chord, low);
  for (int o = 0; o < octaves; ++o) {
    for (int t : base) tones.push_back(t + 12 * o);
  }
  tones.push_back(base.front() + 12 * octaves);
  std::vector<int> cycle = tones;
  for (std::size_t i = tones.size() - 2; i > 0; --i) cycle.push_back(tones[i]);
  Steps(s, step, [&](int i, double beat) { c.Put(beat, step * 1.6, cycle[i % cycle.size()], 66); });
}

using StyleFn = std::function<void(const Context&, const ChordSpan&)>;

const std::map<std::string, StyleFn>& Styles() {
  static const std::map<std::string, StyleFn> styles = {
      {"arp8", [](const Context& c, const ChordSpan& s) { Arpeggio(c, s, 0.5, 55, 1); }},
      {"arp16", [](const Context& c, const ChordSpan& s) { Arpeggio(c, s, 0.25, 55, 2); }},
      // Guitar-like: a low root, then fifth, octave, tenth, octave, fifth.
      {"pluck",
       [](const Context& c, const ChordSpan& s) {
         const int root = BassNote(s.chord, 40);
         const std::vector<int> up = Voicing(s.chord, root + 1);
         const int fifth = Fifth(s.chord, root + 1);
         // Example: C major gives root 48, up {52, 55, 60} and fifth 55. up[0] is 52, not the
         // fifth, so third = 64, and the cycle is 48, 55, 60, 64, 60, 55. Only the first note of
         // each six rings longer.
         const int third = up.size() > 1 ? up[up[0] == fifth ? 1 : 0] + 12 : fifth + 12;
         const int cycle[] = {root, fifth, root + 12, third, root + 12, fifth};
         Steps(s, 0.5, [&](int i, double beat) { c.Put(beat, i % 6 == 0 ? 1.5 : 0.8, cycle[i % 6], 64); });
       }},
      {"alberti",
       [](const Context& c, const ChordSpan& s) {
         const std::vector<int> v = Voicing(s.chord, 48);
         // The pattern is lowest, highest, second, highest, which needs at least two tones in the
         // voicing.
         const int cycle[] = {v[0], v.back(), v[1], v.back()};
         Steps(s, 0.5, [&](int i, double beat) { c.Put(beat, 0.5, cycle[i % 4], 60); });
       }},
      {"block",
       [](const Context& c, const ChordSpan& s) {
         Steps(s, 1, [&](int, double beat) {
           for (int t : Voicing(s.chord, 55)) c.Put(beat, 0.8, t, 58);
         });
       }},
      {"offbeat",
       [](const Context& c, const ChordSpan& s) {
         Steps(s, 1, [&](int, double beat) {
           for (int t : Voicing(s.chord, 57)) c.Put(beat + 0.5, 0.35, t, 62);
         });
       }},
      {"strum",
       [](const Context& c, const ChordSpan& s) {
         Steps(s, 2, [&](int, double beat) {
           const std::vector<int> v = Voicing(s.chord, 52);
           // Each tone starts 0.04 beats after the one below and is shortened by the same amount,
           // so all end together. Lengths are capped at 1.9 beats, which is less than the step of
           // 2.
           for (std::size_t k = 0; k < v.size(); ++k) c.Put(beat + 0.04 * k, std::min(1.9, s.length) - 0.04 * k, v[k], 62);
           c.Put(beat, std::min(1.9, s.length), BassNote(s.chord, 40), 66);
         });
       }},
      {"pad",
       [](const Context& c, const ChordSpan& s) {
         for (int t : Voicing(s.chord, 53)) c.Put(s.beat, s.length, t, 52);
       }},
      {"waltz",
       [](const Context& c, const ChordSpan& s) {
         Steps(s, 1, [&](int, double beat) {
           // The bass falls on each bar's first beat and the chord on the other beats.
           if (c.InBar(beat) < 0.01) {
             c.Put(beat, 0.9, BassNote(s.chord, 40), 70);
           } else {
             for (int t : Voicing(s.chord, 57)) c.Put(beat, 0.6, t, 54);
           }
         });
       }},
      // Root on the bar's first beat, fifth in its middle.
      {"bass",
       [](const Context& c, const ChordSpan& s) {
         // An even meter steps by half a bar (4 gives 2); an odd meter steps by a whole bar. The
         // span's first step always takes the root, even when the span starts mid-bar. Each note
         // is cut at the span's end and then to 95%.
         const double half = c.at.meter % 2 == 0 ? c.at.meter / 2.0 : c.at.meter;
         Steps(s, half, [&](int i, double beat) {
           const bool first = i == 0 || c.InBar(beat) < 0.01;
           c.Put(beat, std::min(half, s.beat + s.length - beat) * 0.95,
                 first ? BassNote(s.chord, 36) : Fifth(s.chord, 36), 80);
         });
       }},
      {"walk",
       [](const Context& c, const ChordSpan& s) {
         const int root = BassNote(s.chord, 36);
         const int cycle[] = {root, Fifth(s.chord, 36), root + 12, Fifth(s.chord, 36)};
         Steps(s, 1, [&](int i, double beat) { c.Put(beat, 0.8, cycle[i % 4], 76); });
       }},
  };
  return styles;
}

// General MIDI percussion keys.
enum Drum : int {
  kKick = 36, kSideStick = 37, kClosedHat = 42, kCabasa = 69, kTriangle = 81, kHighBlock = 76, kLowBlock = 77
};

}  // namespace

// Example with base 60: beat 0 gives 70, beat 2 gives 60 and beat 1.5 gives 52.
int MetricVelocity(double beatInBar, int base) {
  if (beatInBar < 0.01) return base + 10;
  if (std::abs(beatInBar - std::round(beatInBar)) < 0.01) return base;
  return base - 8;
}

void Accompany(const std::string& style, const std::vector<ChordSpan>& spans, const Placement& at,
               std::vector<SongNote>& out) {
  const auto it = Styles().find(style);
  // The style is checked before any note is added, so `out` is left untouched on failure.
  if (it == Styles().end()) throw std::invalid_argument("unknown accompaniment style: " + style);
  const Context context{at, out};
  for (const ChordSpan& s : spans) {
    // Chords with no intervals act as rests and are skipped.
    if (!s.chord.intervals.empty()) it->second(context, s);
  }
}

void Percussion(const std::string& style, const Placement& at, std::vector<SongNote>& out) {
  const Context c{at, out};
  const double end = at.sectionBeats;
  if (style == "woodblock") {
    // Beats run from the section's start up to, but not including, sectionBeats. The high block
    // falls on each bar's first beat.
    for (double b = 0; b < end; b += 1) c.Put(b, 0.2, c.InBar(b) < 0.01 ? kHighBlock : kLowBlock, 50);
  } else if (style == "shaker") {
    for (double b = 0; b < end; b += 0.5) c.Put(b, 0.2, kCabasa, 40);
  } else if (style == "light") {
    for (double b = 0; b < end; b += 0.5) {
      const double inBar = c.InBar(b);
      c.Put(b, 0.2, kClosedHat, 38);
      // The kick falls on beats 0 and 2.5 of the bar and the side stick on 1 and 3. Beats 2.5 and
      // 3 only occur when the meter is above 3.
      if (inBar < 0.01 || std::abs(inBar - 2.5) < 0.01) c.Put(b, 0.3, kKick, 58);
      if (std::abs(inBar - 1) < 0.01 || std::abs(inBar - 3) < 0.01) c.Put(b, 0.2, kSideStick, 48);
    }
  } else if (style == "waltz") {
    for (double b = 0; b < end; b += 1) c.Put(b, 0.2, c.InBar(b) < 0.01 ? kKick : kClosedHat, 44);
  } else if (style == "triangle") {
    // One triangle stroke at the start of each bar.
    for (double b = 0; b < end; b += at.meter) c.Put(b, 1, kTriangle, 36);
  } else {
    throw std::invalid_argument("unknown percussion style: " + style);
  }
}

}  // namespace parvek::assetgen
