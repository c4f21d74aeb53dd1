// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the score file reader: it must never crash or read
// past the end, and what it gives must save and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/scores/score_record_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek;
  const DecodedScoreTables decoded = DecodeScoreTables(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string saved = EncodeScoreTables(decoded.tables);
  const DecodedScoreTables reread = DecodeScoreTables(saved);
  if (!reread.intact) std::abort();
  if (EncodeScoreTables(reread.tables) != saved) std::abort();
  return 0;
}
