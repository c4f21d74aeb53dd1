// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the level pack reader: it must never read outside
// the file, and every entry it hands out must lie inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/pictures/level_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const LevelPicturePack pack(bytes);
  if (pack.fault() != PackFault::kNone && !pack.entries().empty()) std::abort();
  const int count = static_cast<int>(pack.entries().size());
  for (int index = -1; index <= count; ++index) {
    const PackEntryData entry = pack.EntryBytes(index);
    if (entry.fault != PackFault::kNone) continue;
    const LevelPackEntry& stored = pack.entries()[static_cast<std::size_t>(index)];
    if (entry.bytes.size() != static_cast<std::size_t>(stored.size)) std::abort();
    if (bytes.compare(static_cast<std::size_t>(stored.position) - 1, entry.bytes.size(), entry.bytes) != 0)
      std::abort();
  }
  return 0;
}
