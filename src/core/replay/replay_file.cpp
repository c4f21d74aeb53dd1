// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay/replay_file.h"

#include <zlib.h>

#include <bit>
#include <new>

#include "core/replay/little_endian.h"
#include "core/support/file_bytes.h"

namespace parvek {
namespace {

// The first four bytes of every replay file; DecodeReplay checks them before any other field.
constexpr std::string_view kMagic = "PVRP";
// Magic, version, one byte of program version length: the least a header
// holds before its variable part.
constexpr size_t kHeaderLead = 4 + 2 + 1;
// Difficulty, type, scores, level, date, the two lengths and the check.
constexpr size_t kHeaderTail = 1 + 1 + 4 + 4 + 2 + 8 + 4 + 4 + 4;
constexpr uint64_t kMostInflation = 1032;

// crc32(0, nullptr, 0) gives zlib's starting value, so the result is the plain CRC-32 of the
// bytes.
uint32_t Crc(std::string_view bytes) {
  return static_cast<uint32_t>(
      crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Reads a header front to back. It does no bounds checks of its own, so DecodeReplay checks the
// file's length before the reads.
class HeaderReader {
 public:
  explicit HeaderReader(std::string_view bytes) : bytes_(bytes) {}
  // Reads `size` bytes as a little-endian number and moves past them.
  uint64_t Fixed(int size) {
    const uint64_t value = ReadLittleEndian(bytes_, at_, size);
    at_ += static_cast<size_t>(size);
    return value;
  }
  std::string_view Take(size_t size) {
    const std::string_view taken = bytes_.substr(at_, size);
    at_ += size;
    return taken;
  }
  size_t At() const { return at_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

std::string RefusalText(ReplayRefusal refusal) {
  switch (refusal) {
    case ReplayRefusal::CutShort: return "重播檔不完整，檔案在中途就結束了。";
    case ReplayRefusal::WrongMagic: return "這不是重播檔。";
    case ReplayRefusal::NewerVersion: return "這個重播檔來自較新的版本，請先更新遊戲。";
    case ReplayRefusal::Damaged: return "重播檔已經損壞。";
    case ReplayRefusal::TooLarge: return "重播檔的紀錄大得不合理。";
  }
  // Reached only for a value outside the enum's named cases, which gets an empty text.
  return {};
}

std::string EncodeReplay(const Replay& replay) {
  const ReplayHeader& h = replay.header;
  // compressBound gives the worst-case output size, and the string is cut afterwards to what
  // compress2 actually wrote.
  uLongf packedSize = compressBound(static_cast<uLong>(replay.journal.size()));
  std::string packed(packedSize, '\0');
  // With room for the worst case, only a failed allocation makes it fail.
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(replay.journal.data()), static_cast<uLong>(replay.journal.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::bad_alloc();
  packed.resize(packedSize);

  // Cut to 255 bytes so that its length fits in the one byte written before it.
  const std::string_view version = std::string_view(h.programVersion).substr(0, 255);
  std::string out(kMagic);
  AppendLittleEndian(out, kReplayFormatVersion, 2);
  AppendLittleEndian(out, version.size(), 1);
  out.append(version);
  AppendLittleEndian(out, static_cast<uint64_t>(h.difficulty), 1);
  AppendLittleEndian(out, static_cast<uint64_t>(h.gameType), 1);
  // bit_cast keeps the float's exact bits, which DecodeReplay casts back.
  AppendLittleEndian(out, std::bit_cast<uint32_t>(h.score), 4);
  AppendLittleEndian(out, std::bit_cast<uint32_t>(h.score2), 4);
  AppendLittleEndian(out, static_cast<uint16_t>(h.level), 2);
  AppendLittleEndian(out, static_cast<uint64_t>(h.date), 8);
  AppendLittleEndian(out, replay.journal.size(), 4);
  AppendLittleEndian(out, packed.size(), 4);
  // The check covers everything written so far, from the magic to the compressed length. Example:
  // with a three-byte version, the CRC covers 38 bytes and the header ends at 42.
  AppendLittleEndian(out, Crc(out), 4);
  out.append(packed);
  return out;
}

std::variant<Replay, ReplayRefusal> DecodeReplay(std::string_view bytes) {
  // A file of four bytes or more that starts with anything but the magic reads as WrongMagic,
  // while a bare "PVRP" reads as CutShort.
  if (bytes.size() < kMagic.size()) return ReplayRefusal::CutShort;
  if (bytes.substr(0, kMagic.size()) != kMagic) return ReplayRefusal::WrongMagic;
  if (bytes.size() < kHeaderLead) return ReplayRefusal::CutShort;
  HeaderReader in(bytes);
  in.Take(kMagic.size());
  // The version is refused before the rest of the length is known, so a newer file whose header
  // has another shape is not misread.
  if (in.Fixed(2) > kReplayFormatVersion) return ReplayRefusal::NewerVersion;
  const size_t versionSize = in.Fixed(1);
  // With the whole header known to be present, none of the Fixed and Take reads below runs past
  // the end.
  if (bytes.size() < kHeaderLead + versionSize + kHeaderTail) return ReplayRefusal::CutShort;

  Replay replay;
  ReplayHeader& h = replay.header;
  h.programVersion = in.Take(versionSize);
  const uint64_t difficulty = in.Fixed(1);
  const uint64_t gameType = in.Fixed(1);
  h.score = std::bit_cast<float>(static_cast<uint32_t>(in.Fixed(4)));
  h.score2 = std::bit_cast<float>(static_cast<uint32_t>(in.Fixed(4)));
  h.level = static_cast<int16_t>(in.Fixed(2));
  h.date = static_cast<int64_t>(in.Fixed(8));
  const uint64_t journalSize = in.Fixed(4);
  const uint64_t packedSize = in.Fixed(4);
  const size_t checked = in.At();
  // The check is tested before the difficulty and game type are trusted, so a change in either
  // reads as Damaged.
  if (in.Fixed(4) != Crc(bytes.substr(0, checked))) return ReplayRefusal::Damaged;
  if (difficulty > 2 || gameType > 2) return ReplayRefusal::Damaged;
  h.difficulty = static_cast<Difficulty>(difficulty);
  h.gameType = static_cast<GameType>(gameType);
  // Refused before any room is made for the journal.
  if (journalSize > kMaxJournalBytes) return ReplayRefusal::TooLarge;
  const std::string_view packed = bytes.substr(in.At());
  // The compressed part must be exactly as long as the header says: shorter means the file was cut
  // off, longer means it is damaged.
  if (packed.size() < packedSize) return ReplayRefusal::CutShort;
  // The bound after this one limits the claimed journal: a compressed length of 10 allows at most
  // 10 × 1032 + 1032 = 11352 bytes.
  if (packed.size() > packedSize) return ReplayRefusal::Damaged;
  // Deflate makes at most about 1032 bytes of one: a length beyond that is a
  // lie, and no room is made for it.
  if (journalSize > packedSize * kMostInflation + kMostInflation) return ReplayRefusal::Damaged;

  // The buffer is exactly the claimed length, and uncompress must fill it exactly; a stream that
  // inflates to fewer bytes, or would need more, reads as Damaged.
  replay.journal.assign(journalSize, '\0');
  uLongf inflated = static_cast<uLongf>(journalSize);
  if (uncompress(reinterpret_cast<Bytef*>(replay.journal.data()), &inflated,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK ||
      inflated != journalSize)
    return ReplayRefusal::Damaged;
  return replay;
}

std::error_code WriteReplayFile(const std::string& path, const Replay& replay) {
  return ReplaceFileBytes(path, EncodeReplay(replay));
}

}  // namespace parvek
