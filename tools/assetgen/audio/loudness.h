// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How loud an effect sounds: the RMS level in dBFS over its sounding part,
// the 10 ms blocks whose own RMS is above -40 dBFS, so that silence and
// the last of a ringing tail do not pull a short sound down.
#include <span>
#include <string_view>
#include <vector>

namespace parvek::assetgen {

inline constexpr double kSoundingBlockSeconds = 0.01;
inline constexpr double kSoundingFloorDbfs = -40;

// `samples` are interleaved, full scale at 1, each multiplied by `gain`
// before it is measured. Very low when nothing sounds.
double SoundingLoudnessDbfs(std::span<const double> samples, int channels, int rate, double gain = 1);

// The samples of an unsigned 8-bit PCM block, full scale at 1.
std::vector<double> Unsigned8Samples(std::string_view bytes);

}  // namespace parvek::assetgen
