// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Additive synthesis for the sound effects: tones built from partials under
// an envelope, noise bursts, and the 8-bit WAVE file they end in.
#include <cstdint>
#include <string>
#include <vector>

namespace parvek::assetgen {

struct Partial {
  double ratio;      // to the tone's frequency
  double amp;        // relative level
  double decay = 1;  // how much faster than the tone this partial fades
};

// Timbres used across the effects.
namespace timbre {
extern const std::vector<Partial> kSine;
extern const std::vector<Partial> kBell;
extern const std::vector<Partial> kGlock;
extern const std::vector<Partial> kMarimba;
extern const std::vector<Partial> kBrass;
extern const std::vector<Partial> kReed;
extern const std::vector<Partial> kWood;
}  // namespace timbre

struct Tone {
  double start = 0;   // seconds
  double length = 0;  // seconds until the release begins
  double freq = 440;
  double endFreq = 0;  // glides to this over the length when not 0
  double amp = 1;
  double attack = 0.005;
  double decay = 0;  // time constant of the fall after the attack; 0 holds
  double release = 0.03;
  std::vector<Partial> partials = timbre::kSine;
  double vibratoHz = 0;
  double vibratoCents = 0;
  double pan = 0;  // -1 left to 1 right; stereo only
};

// The frequency of MIDI note `note` (69 is A 440 Hz).
double NoteHz(double note);

class Canvas {
 public:
  Canvas(int rate, int channels, int frames);

  void Add(const Tone& t);
  // Low-passed white noise with an attack and an exponential fall.
  void Noise(double start, double length, double amp, double attack, double decay, double cutoffHz);
  // A 44-byte-header RIFF WAVE file of unsigned 8-bit samples, each
  // multiplied by `gain` (full scale at 1), with dither.
  std::string ToWav8(double gain) const;

  // The loudest sample's size.
  double Peak() const;
  // Interleaved when stereo.
  const std::vector<double>& samples() const { return samples_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  double seconds() const { return static_cast<double>(frames_) / rate_; }

 private:
  void Mix(int frame, double value, double pan);

  int rate_;
  int channels_;
  int frames_;
  std::vector<double> samples_;  // interleaved
};

// The number of sample frames that make a WAVE file of `fileBytes` bytes.
int FramesForFileSize(int fileBytes, int channels);

}  // namespace parvek::assetgen
