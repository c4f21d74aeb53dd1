// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/audio/sound_assets.h"

#include <algorithm>
#include <vector>

#include "assets/audio/sound_asset_tables.h"

namespace parvek {
namespace {

// A linear search for the first entry with `id`. A missing id gives an empty view, which callers
// take to mean the sound is not carried.
std::string_view Find(std::span<const SoundAsset> table, int16_t id) {
  const auto it = std::find_if(table.begin(), table.end(), [id](const SoundAsset& a) { return a.id == id; });
  return it == table.end() ? std::string_view() : it->bytes;
}

// Keeps the table's own order, so the ids come out increasing when the table is written that way.
std::vector<int16_t> Ids(std::span<const SoundAsset> table) {
  std::vector<int16_t> ids;
  for (const SoundAsset& a : table) ids.push_back(a.id);
  return ids;
}

}  // namespace

std::string_view EffectBytes(int16_t id) { return Find(EffectTable(), id); }
std::string_view MidiTrackBytes(int16_t id) { return Find(MidiTable(), id); }

std::span<const int16_t> EffectIds() {
  // Built once, at the first call, and kept for the program's life, so the returned span never
  // dangles.
  static const std::vector<int16_t> ids = Ids(EffectTable());
  return ids;
}

std::span<const int16_t> MidiTrackIds() {
  static const std::vector<int16_t> ids = Ids(MidiTable());
  return ids;
}

}  // namespace parvek
