// SPDX-License-Identifier: GPL-3.0-or-later
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace parvek::assetgen {
namespace {

constexpr double kSilenceDbfs = -200;

double Dbfs(double meanSquare) { return meanSquare > 0 ? 10 * std::log10(meanSquare) : kSilenceDbfs; }

}  // namespace

double SoundingLoudnessDbfs(std::span<const double> samples, int channels, int rate, double gain) {
  // Samples per block. For mono at 22050 Hz this is 220 (220.5 truncated), and stereo doubles it.
  // The last block may be shorter.
  const std::size_t block = static_cast<std::size_t>(std::max(1.0, rate * kSoundingBlockSeconds)) * channels;
  double sum = 0;
  std::size_t counted = 0;
  for (std::size_t start = 0; start < samples.size(); start += block) {
    const std::size_t end = std::min(samples.size(), start + block);
    double blockSum = 0;
    for (std::size_t i = start; i < end; ++i) blockSum += samples[i] * gain * samples[i] * gain;
    // Quiet blocks are left out of both the sum and the count. The result is therefore the RMS
    // over the kept samples taken together, not an average of per-block levels.
    if (Dbfs(blockSum / static_cast<double>(end - start)) <= kSoundingFloorDbfs) continue;
    sum += blockSum;
    counted += end - start;
  }
  return counted ? Dbfs(sum / static_cast<double>(counted)) : kSilenceDbfs;
}

std::vector<double> Unsigned8Samples(std::string_view bytes) {
  std::vector<double> samples;
  samples.reserve(bytes.size());
  // Maps 128 to 0, 0 to -1 and 255 to 127/128.
  for (char b : bytes) samples.push_back((static_cast<uint8_t>(b) - 128) / 128.0);
  return samples;
}

}  // namespace parvek::assetgen
