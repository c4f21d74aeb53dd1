// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the generated sounds as C++ byte tables for the program to carry.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace parvek::assetgen {

using Asset = std::pair<int16_t, std::string>;  // id and file bytes

// The source of sound_asset_tables.h's two functions.
std::string EmbedSource(const std::vector<Asset>& effects, const std::vector<Asset>& tracks);

}  // namespace parvek::assetgen
