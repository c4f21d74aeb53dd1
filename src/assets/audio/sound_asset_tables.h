// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables the asset generator writes: every effect and track with its id,
// in increasing id order.
#include <cstdint>
#include <span>
#include <string_view>

namespace parvek {

struct SoundAsset {
  int16_t id;
  std::string_view bytes;
};

std::span<const SoundAsset> EffectTable();
std::span<const SoundAsset> MidiTable();

}  // namespace parvek
