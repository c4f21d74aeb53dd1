// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the replay reader: it must never crash, read past
// the end or inflate more than its bound; a file it takes must write and read
// back the same, and its journal's entries, written again, read back as
// entries that write the same bytes (entries themselves may hold NaN, which
// equals nothing).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/replay/journal.h"
#include "core/replay/replay_file.h"

namespace {

// The journal's readable entries, written again.
std::string Rewritten(std::string_view journal) {
  parvek::JournalWriter writer;
  parvek::JournalReader reader(journal);
  while (const parvek::JournalEntry* entry = reader.Peek()) {
    writer.Append(*entry);
    reader.Take();
  }
  return writer.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parvek;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = DecodeReplay(bytes);
  // The journal alone, as the verifier would get it, and the file's.
  for (const std::string_view journal :
       {bytes, std::holds_alternative<Replay>(read) ? std::string_view(std::get<Replay>(read).journal) : bytes}) {
    const std::string once = Rewritten(journal);
    if (Rewritten(once) != once) std::abort();
  }
  if (!std::holds_alternative<Replay>(read)) return 0;
  const Replay& replay = std::get<Replay>(read);
  const auto again = DecodeReplay(EncodeReplay(replay));
  if (!std::holds_alternative<Replay>(again)) std::abort();
  if (std::get<Replay>(again).header != replay.header || std::get<Replay>(again).journal != replay.journal) std::abort();
  return 0;
}
