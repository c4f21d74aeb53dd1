// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace parvek::assetgen {

namespace timbre {
const std::vector<Partial> kSine = {{1, 1}};
// Slightly stretched partials give a bell its shimmer.
const std::vector<Partial> kBell = {{1, 1}, {2.01, 0.45, 1.6}, {3.02, 0.25, 2.2}, {4.17, 0.18, 3}, {5.43, 0.1, 4}};
const std::vector<Partial> kGlock = {{1, 1}, {2.76, 0.35, 2.5}, {5.40, 0.15, 4}};
const std::vector<Partial> kMarimba = {{1, 1}, {3.93, 0.25, 5}, {9.2, 0.06, 9}};
const std::vector<Partial> kBrass = {{1, 1},    {2, 0.7},   {3, 0.55},  {4, 0.4},  {5, 0.3},
                                     {6, 0.2},  {7, 0.14},  {8, 0.1}};
const std::vector<Partial> kReed = {{1, 1}, {3, 0.45}, {5, 0.25}, {7, 0.12}, {9, 0.06}};
const std::vector<Partial> kWood = {{1, 1}, {2.3, 0.5, 3}, {4.1, 0.2, 6}};
}  // namespace timbre

namespace {

// Number of bytes before the samples in the files ToWav8 writes.
constexpr int kHeaderBytes = 44;

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

// Twelve notes per octave, so 81 gives 880 Hz and 60 gives about 261.6 Hz.
double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

int FramesForFileSize(int fileBytes, int channels) {
  const int data = fileBytes - kHeaderBytes;
  // With 8-bit samples, the data bytes equal frames times channels, and an odd data size would
  // need a RIFF pad byte. For example, 22094 bytes in mono gives 22050 frames.
  if (data <= 0 || data % channels != 0 || data % 2 != 0) throw std::invalid_argument("impossible WAVE size");
  return data / channels;
}

Canvas::Canvas(int rate, int channels, int frames)
    : rate_(rate), channels_(channels), frames_(frames), samples_(static_cast<std::size_t>(frames) * channels) {}

void Canvas::Mix(int frame, double value, double pan) {
  // Frames outside the canvas are dropped, so a tone or noise burst may run past either end.
  if (frame < 0 || frame >= frames_) return;
  if (channels_ == 1) {
    samples_[frame] += value;
    return;
  }
  // Equal-power panning.
  const double angle = (pan + 1) * std::numbers::pi / 4;
  samples_[2 * frame] += value * std::cos(angle);
  samples_[2 * frame + 1] += value * std::sin(angle);
}

void Canvas::Add(const Tone& t) {
  const double nyquist = rate_ / 2.0;
  const int first = static_cast<int>(t.start * rate_);
  // Starts on the frame at or before `start`, and the count covers the held length plus the
  // release.
  const int count = static_cast<int>((t.length + t.release) * rate_);
  std::vector<double> phases(t.partials.size(), 0.0);
  for (int i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / rate_;
    const double along = std::min(time / std::max(t.length, 1e-9), 1.0);
    // The glide is exponential: from 440 toward 880 Hz the pitch is about 622 Hz halfway, then
    // stays at 880 through the release.
    double freq = t.endFreq > 0 ? t.freq * std::pow(t.endFreq / t.freq, along) : t.freq;
    if (t.vibratoHz > 0) {
      freq *= std::pow(2.0, t.vibratoCents / 1200 * std::sin(2 * std::numbers::pi * t.vibratoHz * time));
    }
    const double attack = std::min(time / t.attack, 1.0);
    // Linear ramps: up over `attack`, and after `length` down to 0 over `release`.
    const double release = time < t.length ? 1.0 : std::max(0.0, 1 - (time - t.length) / t.release);
    const double fall = std::max(time - t.attack, 0.0);
    double value = 0;
    for (std::size_t p = 0; p < t.partials.size(); ++p) {
      const Partial& partial = t.partials[p];
      const double f = freq * partial.ratio;
      // A partial at or above 95% of Nyquist is skipped for that sample, so a rising glide's upper
      // partials drop out instead of folding back.
      if (f >= nyquist * 0.95) continue;
      // Accumulating each partial's phase keeps the wave continuous while the frequency moves.
      phases[p] += 2 * std::numbers::pi * f / rate_;
      // The fall starts after the attack. A partial with decay 2 fades twice as fast as the tone's
      // own time constant.
      const double decay = t.decay > 0 ? std::exp(-fall * partial.decay / t.decay) : 1.0;
      value += partial.amp * decay * std::sin(phases[p]);
    }
    Mix(first + i, t.amp * attack * release * value, t.pan);
  }
}

void Canvas::Noise(double start, double length, double amp, double attack, double decay, double cutoffHz) {
  // One-pole low-pass over a fixed-seed generator: the same file every build.
  uint32_t state = 0x2545F491u;
  // Smoothing factor of a one-pole low-pass at `cutoffHz`; a higher cutoff lets more of each new
  // sample through.
  const double alpha = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / rate_);
  double filtered = 0;
  const int first = static_cast<int>(start * rate_);
  const int count = static_cast<int>(length * rate_);
  for (int i = 0; i < count; ++i) {
    // Xorshift step from a nonzero seed, so the state never becomes zero. Every call restarts from
    // the same seed, so equal calls give equal bursts.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    filtered += alpha * (white - filtered);
    const double time = static_cast<double>(i) / rate_;
    const double env = std::min(time / attack, 1.0) * std::exp(-time / decay);
    Mix(first + i, amp * env * filtered, 0);
  }
}

double Canvas::Peak() const {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  return loudest;
}

std::string Canvas::ToWav8(double gain) const {
  const double scale = gain * 127.0;

  std::string wav;
  const uint32_t dataBytes = static_cast<uint32_t>(samples_.size());
  wav += "RIFF";
  // The RIFF size counts everything after the first 8 bytes: the 36 remaining header bytes plus
  // the data.
  PutLe(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);  // PCM
  PutLe(wav, static_cast<uint32_t>(channels_), 2);
  PutLe(wav, static_cast<uint32_t>(rate_), 4);
  PutLe(wav, static_cast<uint32_t>(rate_ * channels_), 4);  // bytes per second
  PutLe(wav, static_cast<uint32_t>(channels_), 2);          // bytes per frame
  PutLe(wav, 8, 2);
  wav += "data";
  PutLe(wav, dataBytes, 4);
  // Triangular dither keeps quiet tails smooth at 8 bits.
  uint32_t state = 0x9E3779B9u;
  // A linear congruential step whose top 24 bits give a uniform value in [0, 1). The difference of
  // two such values is triangular over (-1, 1).
  auto uniform = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
  };
  const int fadeFrames = std::max(1, rate_ / 500);  // 2 ms to close without a click
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const int frame = static_cast<int>(i) / channels_;
    // A linear fade over the last fadeFrames frames, reaching 0 on the final frame; at 22050 Hz
    // that is 44 frames.
    const double fade = std::min(1.0, static_cast<double>(frames_ - 1 - frame) / fadeFrames);
    const double value = samples_[i] * scale * fade + uniform() - uniform();
    // Clamping to 1..255 keeps the range symmetric around 128, with 127 steps each way.
    wav += static_cast<char>(std::clamp(static_cast<int>(std::lround(value)) + 128, 1, 255));
  }
  return wav;
}

}  // namespace parvek::assetgen
