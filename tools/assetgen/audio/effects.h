// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eighteen sound effects: their ids, exact formats and designs.
#include <cstdint>
#include <string>
#include <vector>

namespace parvek::assetgen {

struct EffectFile {
  int16_t id;
  std::string wav;  // the whole RIFF WAVE file
};

std::vector<EffectFile> MakeEffects();

}  // namespace parvek::assetgen
