// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/audio/effect.h"
#include "loudness.h"
#include "synth.h"

namespace parvek::assetgen {
namespace {

using timbre::kBell;
using timbre::kBrass;
using timbre::kGlock;
using timbre::kMarimba;
using timbre::kReed;
using timbre::kSine;
using timbre::kWood;

// MIDI note numbers of the pitches used below.
enum Pitch : int {
  C3 = 48, G3 = 55, C4 = 60, D4 = 62, Eb4 = 63, E4 = 64, F4 = 65, Fs4 = 66, G4 = 67, A4 = 69,
  C5 = 72, E5 = 76, G5 = 79, A5 = 81,
  C6 = 84, E6 = 88, G6 = 91, A6 = 93, B6 = 95, C7 = 96, E7 = 100, G7 = 103
};

Tone Bell(double start, int note, double amp, double decay, double length) {
  return {.start = start, .length = length, .freq = NoteHz(note), .amp = amp, .attack = 0.002,
          .decay = decay, .release = 0.05, .partials = kBell};
}

// A struck tone: a quick attack and an exponential fall.
Tone Struck(double start, int note, double length, double decay, const std::vector<Partial>& partials,
            double amp = 0.7) {
  return {.start = start, .length = length, .freq = NoteHz(note), .amp = amp, .attack = 0.003, .decay = decay,
          .release = std::min(0.15, length * 0.4), .partials = partials};
}

Tone Brass(double start, int note, double length, double amp) {
  // Short notes get a short release, so that repeated notes stay apart.
  return {.start = start, .length = length, .freq = NoteHz(note), .amp = amp, .attack = 0.03, .decay = 0,
          .release = std::min(0.08, length * 0.25), .partials = kBrass, .vibratoHz = 5.5, .vibratoCents = 8};
}

// A soft click: a short woody knock, the sound of picking up a tile.
void FirstChoice(Canvas& c) {
  c.Add({.length = 0.035, .freq = 1050, .endFreq = 900, .amp = 1, .attack = 0.001, .decay = 0.009,
         .release = 0.01, .partials = kWood});
  c.Noise(0, 0.01, 0.25, 0.0005, 0.002, 2500);
}

// A choice let go: a soft falling two-step.
void ChoiceDropped(Canvas& c) {
  c.Add(Struck(0, A5, 0.045, 0.05, kMarimba));
  c.Add(Struck(0.05, E5, 0.05, 0.04, kMarimba));
}

// A bright chime: two quick bell strokes a fifth apart.
void Match(Canvas& c) {
  c.Add(Bell(0, E6, 0.8, 0.08, 0.05));
  c.Add(Bell(0.04, B6, 0.9, 0.09, 0.06));
}

// A dull buzz: two low, nasal pulses.
void Failure(Canvas& c) {
  for (double start : {0.0, 0.17}) {
    c.Add({.start = start, .length = 0.12, .freq = 110, .endFreq = 104, .amp = 1, .attack = 0.008,
           .decay = 0.25, .release = 0.03, .partials = kReed});
  }
}

// Carried but never played: a gentle rising sweep over a held chord.
void Sweep(Canvas& c) {
  for (int note : {C5, E5, G5}) {
    c.Add({.length = 0.9, .freq = NoteHz(note), .amp = 0.3, .attack = 0.25, .release = 0.25, .partials = kSine,
           .vibratoHz = 4, .vibratoCents = 6});
  }
  c.Add({.start = 0.1, .length = 0.9, .freq = NoteHz(C5), .endFreq = NoteHz(C7), .amp = 0.25, .attack = 0.2,
         .release = 0.15});
}

// Carried but never played: one low marimba stroke.
void LowStroke(Canvas& c) {
  c.Add(Struck(0, C4, 0.45, 0.2, kMarimba));
}

// A small prize: a sparkling run up a major chord, ringing on.
void SmallPrize(Canvas& c) {
  const int run[] = {C6, E6, G6, C7, E7};
  for (int i = 0; i < 5; ++i) c.Add(Bell(0.08 * i, run[i], 0.55, 0.35, 0.2));
  c.Add(Bell(0.45, G7, 0.35, 0.5, 0.9));
  c.Add(Bell(0.45, C7, 0.45, 0.6, 0.9));
}

// Three falling muted-horn notes, then a long last one that sags in pitch
// with a slow wobble.
void FallingHorn(Canvas& c, const int (&notes)[4], double step, double lastLength, double sag, double amp) {
  for (int i = 0; i < 3; ++i) {
    Tone t = Brass(step * i, notes[i], step * 0.8, amp);
    t.partials = kReed;
    c.Add(t);
  }
  Tone last = Brass(step * 3, notes[3], lastLength, amp);
  last.partials = kReed;
  last.endFreq = NoteHz(notes[3]) * sag;
  last.vibratoHz = 5;
  last.vibratoCents = 28;
  last.release = 0.22;
  c.Add(last);
}

// Something taken away: a falling "wah-wah".
void Loss(Canvas& c) { FallingHorn(c, {G4, Fs4, F4, E4}, 0.32, 0.9, 0.966, 0.8); }

// A good prize: a quick arpeggio that travels from left to right.
void GoodPrize(Canvas& c) {
  const int run[] = {G5, C6, E6, G6, C7};
  for (int i = 0; i < 5; ++i) {
    Tone t = Bell(0.06 * i, run[i], 0.6, 0.2, 0.1);
    t.pan = -0.8 + 0.4 * i;
    c.Add(t);
  }
  Tone top = Bell(0.3, E7, 0.35, 0.25, 0.2);
  top.pan = 0.3;
  c.Add(top);
}

// The big prize: a rising run, a trill and a full chord.
void BigPrize(Canvas& c) {
  const int run[] = {C5, E5, G5, C6, E6, G6};
  for (int i = 0; i < 6; ++i) c.Add(Bell(0.09 * i, run[i], 0.5, 0.3, 0.1));
  for (int i = 0; i < 8; ++i) {
    c.Add(Struck(0.6 + 0.07 * i, i % 2 ? A6 : G6, 0.05, 0.08, kGlock, 0.35));
  }
  for (int note : {C4, G4, C5, E5, G5}) c.Add(Brass(1.2, note, 1.1, 0.22));
  c.Add(Bell(1.2, C7, 0.4, 0.7, 1.4));
}

// A difficulty completed: a full brass fanfare closing on a bright chord.
void GrandFanfare(Canvas& c) {
  struct Step {
    double at, length;
    int note;
  };
  const Step melody[] = {{0, 0.12, G4}, {0.16, 0.12, G4}, {0.32, 0.12, G4}, {0.48, 0.45, C5},
                         {0.95, 0.2, G4}, {1.17, 0.2, C5}, {1.39, 1.0, E5}};
  for (const Step& s : melody) c.Add(Brass(s.at, s.note, s.length, 0.55));
  for (int note : {C3, G3, C4}) c.Add(Brass(0.48, note, 0.4, 0.25));
  for (int note : {C3, G3, C4, E4, G4}) c.Add(Brass(1.39, note, 1.0, 0.22));
  c.Add(Bell(1.39, C7, 0.35, 0.6, 1.0));
  c.Add(Bell(1.5, G6, 0.3, 0.6, 0.9));
}

// A level cleared: a short rising fanfare.
void Fanfare(Canvas& c) {
  const int notes[] = {C5, E5, G5};
  for (int i = 0; i < 3; ++i) c.Add(Brass(0.12 * i, notes[i], 0.1, 0.5));
  for (int note : {C4, G4, C5, E5, C6}) c.Add(Brass(0.36, note, 0.8, 0.22));
  c.Add(Bell(0.36, C7, 0.3, 0.4, 0.6));
}

// A hint: a soft two-tone "look here" on a glockenspiel.
void Hint(Canvas& c) {
  c.Add(Struck(0, E6, 0.1, 0.2, kGlock));
  c.Add(Struck(0.12, A6, 0.3, 0.2, kGlock));
}

// The game is over: a slow falling minor phrase that sinks away over a low
// fifth.
void GameOver(Canvas& c) {
  FallingHorn(c, {G4, Eb4, D4, C4}, 0.35, 1.3, 0.944, 0.6);
  for (int note : {C3, G3}) c.Add(Brass(1.05, note, 1.3, 0.2));
}

// No move left: a puzzled falling third, then the tiles being stirred.
void NoMoves(Canvas& c) {
  c.Add(Struck(0, E5, 0.2, 0.3, kMarimba));
  c.Add(Struck(0.22, C5, 0.3, 0.3, kMarimba));
  for (int i = 0; i < 6; ++i) c.Noise(0.5 + 0.085 * i, 0.06, 0.22, 0.004, 0.02, 1800);
}

// Pause, resume, a partner joined: a soft rising doorbell.
void Doorbell(Canvas& c) {
  c.Add(Struck(0, G5, 0.2, 0.25, kMarimba));
  c.Add(Struck(0.22, C6, 0.5, 0.3, kMarimba));
}

// The link is lost: a falling electronic blip, twice.
void LinkLost(Canvas& c) {
  for (double start : {0.0, 0.2}) {
    c.Add({.start = start, .length = 0.16, .freq = NoteHz(A5), .endFreq = NoteHz(A4), .amp = 0.7,
           .attack = 0.003, .release = 0.04, .partials = {{1, 1}, {2, 0.3}, {3, 0.15}}});
  }
}

// Carried but never played: a small rising pop.
void Pop(Canvas& c) {
  c.Add({.length = 0.3, .freq = NoteHz(C5), .endFreq = NoteHz(C6 + 7), .amp = 0.8, .attack = 0.004,
         .decay = 0.15, .release = 0.1, .partials = {{1, 1}, {2, 0.2, 2}}});
}

struct Design {
  parvek::Effect id;
  int channels;
  int rate;
  int fileBytes;
  void (*draw)(Canvas&);
};

using E = parvek::Effect;

constexpr Design kDesigns[] = {
    {E::ChoiceDropped, 1, 22050, 2888, ChoiceDropped},
    {E::FirstChoice, 1, 8860, 492, FirstChoice},
    {E::Match, 1, 11025, 1672, Match},
    {E::Failure, 1, 8904, 3256, Failure},
    {E::Sweep, 1, 14000, 16576, Sweep},
    {E::LowStroke, 1, 6741, 4224, LowStroke},
    {E::SmallPrize, 1, 22050, 37312, SmallPrize},
    {E::Loss, 1, 11025, 23584, Loss},
    {E::GoodPrize, 2, 22050, 29672, GoodPrize},
    {E::BigPrize, 1, 11025, 32136, BigPrize},
    {E::GrandFanfare, 1, 22000, 59340, GrandFanfare},
    {E::Fanfare, 1, 11025, 16936, Fanfare},
    {E::Hint, 1, 11025, 6156, Hint},
    {E::GameOver, 1, 22050, 57852, GameOver},
    {E::NoMoves, 1, 11025, 12404, NoMoves},
    {E::Doorbell, 1, 11025, 10040, Doorbell},
    {E::LinkLost, 1, 22050, 10292, LinkLost},
    {E::Pop, 1, 22050, 9784, Pop},
};

// Every effect is brought to one loudness (as SoundingLoudnessDbfs measures
// it), within what its peak allows: a dense buzz reaches it far below full
// scale, a ringing bell only near it. The peak stays high enough for the
// 8-bit file to hold the sound cleanly and below full scale.
constexpr double kLoudnessDbfs = -14;
constexpr double kLowestPeak = 0.34;
constexpr double kHighestPeak = 0.96;

double DbToGain(double db) { return std::pow(10.0, db / 20); }

double GainFor(const Canvas& c, int16_t id) {
  const double peak = c.Peak();
  if (peak <= 0) throw std::runtime_error("effect " + std::to_string(id) + " is silent");
  double gain = 1 / peak;
  // The blocks that count as sounding move with the level: settle in rounds.
  for (int round = 0; round < 3; ++round) {
    gain *= DbToGain(kLoudnessDbfs - SoundingLoudnessDbfs(c.samples(), c.channels(), c.rate(), gain));
  }
  return std::clamp(gain, kLowestPeak / peak, kHighestPeak / peak);
}

}  // namespace

std::vector<EffectFile> MakeEffects() {
  std::vector<EffectFile> effects;
  for (const Design& d : kDesigns) {
    Canvas canvas(d.rate, d.channels, FramesForFileSize(d.fileBytes, d.channels));
    d.draw(canvas);
    const auto id = static_cast<int16_t>(d.id);
    effects.push_back({id, canvas.ToWav8(GainFor(canvas, id))});
  }
  return effects;
}

}  // namespace parvek::assetgen
