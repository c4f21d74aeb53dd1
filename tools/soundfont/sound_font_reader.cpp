// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <concepts>
#include <cstring>
#include <map>
#include <type_traits>

#include "tools/soundfont/record_layout.h"
#include "tools/soundfont/sound_font.h"

namespace parvek::soundfont {
namespace {

// Fields read one after another from a record, integers little-endian.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}
  template <std::integral Field>
  void operator()(Field& field) {
    uint64_t value = 0;
    // Bytes are taken from the last down to the first, each shifting the earlier ones up, so 34 12
    // read into a uint16_t gives 0x1234.
    for (std::size_t i = sizeof(Field); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes_[pos_ + i]);
    field = static_cast<Field>(value);
    pos_ += sizeof(Field);
  }
  template <std::size_t N>
  void operator()(std::array<char, N>& field) {
    std::memcpy(field.data(), bytes_.data() + pos_, N);
    pos_ += N;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Reads the first four bytes of `bytes` as a little-endian size, the form a chunk header's size
// field takes.
uint32_t ReadSize(std::string_view bytes) {
  uint32_t size = 0;
  FieldReader reader(bytes);
  reader(size);
  return size;
}

struct Chunk {
  std::string_view id;
  std::string_view body;
};

// The chunks one after another in `bytes`, each padded to an even length;
// false when one runs past the end.
bool SplitChunks(std::string_view bytes, std::vector<Chunk>& chunks) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Each chunk begins with a four-byte id and a four-byte size, so fewer than eight remaining
    // bytes cannot hold a header.
    if (bytes.size() - at < 8) return false;
    const uint32_t size = ReadSize(bytes.substr(at + 4, 4));
    // The size is compared with the bytes left after the header rather than added to `at`, so a
    // size near the 32-bit limit cannot wrap the sum.
    if (size > bytes.size() - at - 8) return false;
    chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, size)});
    // An odd size also skips its pad byte, so a 5-byte body moves `at` by 14; a last odd chunk
    // lacking its pad leaves `at` one past the end, which still ends the loop and passes.
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  return true;
}

// A list's records; false when its size is not a whole number of them or
// it lacks the terminal one.
template <typename Record>
bool ReadRecords(std::string_view body, std::vector<Record>& records) {
  constexpr std::size_t kSize = RecordSize<Record>();
  // An empty list is refused because every list holds at least the terminal record; a size of two
  // and a half records is refused too.
  if (body.empty() || body.size() % kSize != 0) return false;
  for (std::size_t at = 0; at < body.size(); at += kSize) {
    FieldReader fields(body.substr(at, kSize));
    // Each record gets its own slice, and Layout hands the new record's fields to the reader in
    // turn, so the bytes fill it field by field.
    Layout(fields, records.emplace_back());
  }
  return true;
}

// Headers whose zones run from their bag index to the next header's, the
// terminal header's bag being the bag list's last record.
template <typename Header>
bool ZonesInOrder(const std::vector<Header>& headers, std::size_t bagCount) {
  // A header's bag index may equal the next one's, which gives it no zones, but may never fall
  // below it.
  for (std::size_t i = 0; i + 1 < headers.size(); ++i) {
    if (headers[i].bagIndex > headers[i + 1].bagIndex) return false;
  }
  // Lists reaching here hold at least one record, so back() is the terminal header; its bag index
  // must name an existing bag, at most 9 when there are 10.
  return headers.back().bagIndex < bagCount;
}

bool BagsInOrder(const std::vector<Bag>& bags, std::size_t generatorCount, std::size_t modulatorCount) {
  for (std::size_t i = 0; i + 1 < bags.size(); ++i) {
    if (bags[i].generatorIndex > bags[i + 1].generatorIndex || bags[i].modulatorIndex > bags[i + 1].modulatorIndex) {
      return false;
    }
  }
  return bags.back().generatorIndex < generatorCount && bags.back().modulatorIndex < modulatorCount;
}

// Every generator `operation` names a record before the terminal one of a
// list of `count`.
bool PointsInside(const std::vector<Generator>& generators, uint16_t operation, std::size_t count) {
  // Only generators of `operation` are checked; an amount must lie below count - 1, so with 5
  // records, 4 real and a terminal, amounts 0 to 3 pass.
  return std::all_of(generators.begin(), generators.end(),
                     [&](const Generator& g) { return g.operation != operation || g.amount + 1u < count; });
}

bool SamplesInside(const std::vector<SampleHeader>& samples, std::size_t pointCount, std::string& error) {
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    const SampleHeader& s = samples[i];
    // ROM samples' points are not in the file's sample data, so their bounds are not checked.
    if (s.type & kRomSample) continue;
    // Start and end count 16-bit points, not bytes, so end may equal `pointCount` but not pass it.
    if (s.start > s.end || s.end > pointCount) {
      error = "sample " + std::to_string(i) + " lies outside the sample data";
      return false;
    }
    // Only linked sample types carry a link, and it must name a record before the terminal one.
    if ((s.type & kLinkedSampleTypes) && s.link + 1u >= samples.size()) {
      error = "sample " + std::to_string(i) + " is linked to a sample that does not exist";
      return false;
    }
  }
  return true;
}

// The sub-chunks of the LIST chunk of type `type` among `chunks`.
bool ListBody(const std::vector<Chunk>& chunks, std::string_view type, std::vector<Chunk>& inside) {
  for (const Chunk& c : chunks) {
    // A LIST body starts with its four-byte type and its sub-chunks follow; only the first LIST of
    // the type is read.
    if (c.id == "LIST" && c.body.substr(0, 4) == type) return SplitChunks(c.body.substr(4), inside);
  }
  return false;
}

bool ReadHydra(const std::vector<Chunk>& pdta, SoundFont& font, std::string& error) {
  std::map<std::string_view, std::string_view> lists;
  // emplace keeps the first chunk of each id, so a repeated list is ignored.
  for (const Chunk& c : pdta) lists.emplace(c.id, c.body);
  for (std::string_view id : {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"}) {
    if (!lists.contains(id)) {
      error = "the preset data has no " + std::string(id) + " list";
      return false;
    }
  }
  // The lists are read in the format's order and the && stops at the first that fails, leaving the
  // later vectors of `font` unread.
  const bool whole = ReadRecords(lists["phdr"], font.presets) &&
                     ReadRecords(lists["pbag"], font.presetBags) &&
                     ReadRecords(lists["pmod"], font.presetModulators) &&
                     ReadRecords(lists["pgen"], font.presetGenerators) &&
                     ReadRecords(lists["inst"], font.instruments) &&
                     ReadRecords(lists["ibag"], font.instrumentBags) &&
                     ReadRecords(lists["imod"], font.instrumentModulators) &&
                     ReadRecords(lists["igen"], font.instrumentGenerators) &&
                     ReadRecords(lists["shdr"], font.samples);
  if (!whole) {
    error = "a preset data list is not a whole number of records ending with the terminal one";
    return false;
  }
  // These checks call back(), which is only reached because ReadRecords refused empty lists.
  if (!ZonesInOrder(font.presets, font.presetBags.size()) ||
      !BagsInOrder(font.presetBags, font.presetGenerators.size(), font.presetModulators.size()) ||
      !ZonesInOrder(font.instruments, font.instrumentBags.size()) ||
      !BagsInOrder(font.instrumentBags, font.instrumentGenerators.size(), font.instrumentModulators.size())) {
    error = "zones out of order or past the end of their list";
    return false;
  }
  if (!PointsInside(font.presetGenerators, kInstrumentGenerator, font.instruments.size())) {
    error = "a preset zone names an instrument that does not exist";
    return false;
  }
  if (!PointsInside(font.instrumentGenerators, kSampleGenerator, font.samples.size())) {
    error = "an instrument zone names a sample that does not exist";
    return false;
  }
  // The sample data holds two bytes per point, so its point count is half its byte size.
  return SamplesInside(font.samples, font.samplePoints.size() / 2, error);
}

}  // namespace

std::optional<SoundFont> ReadSoundFont(std::string_view bytes, std::string& error) {
  std::vector<Chunk> top;
  // The file must be one RIFF chunk whose body begins with the form type sfbk; chunks after it
  // must split cleanly but are not used.
  if (!SplitChunks(bytes, top) || top.empty() || top[0].id != "RIFF" || top[0].body.substr(0, 4) != "sfbk") {
    error = "not a whole RIFF file of form sfbk";
    return std::nullopt;
  }
  std::vector<Chunk> lists;
  std::vector<Chunk> info;
  std::vector<Chunk> sdta;
  std::vector<Chunk> pdta;
  if (!SplitChunks(top[0].body.substr(4), lists) || !ListBody(lists, "INFO", info) || !ListBody(lists, "sdta", sdta) ||
      !ListBody(lists, "pdta", pdta)) {
    error = "the INFO, sdta or pdta list is missing or cut short";
    return std::nullopt;
  }
  SoundFont font;
  for (const Chunk& c : info) font.info.push_back({std::string(c.id), std::string(c.body)});
  for (const Chunk& c : sdta) {
    if (c.id == "sm24") {
      error = "24-bit sample data is not supported";
      return std::nullopt;
    }
    if (c.id == "smpl") font.samplePoints = c.body;
  }
  // Points are 16-bit, so an odd byte count cannot hold a whole number of them.
  if (font.samplePoints.size() % 2 != 0) {
    error = "the sample data is not a whole number of 16-bit points";
    return std::nullopt;
  }
  if (!ReadHydra(pdta, font, error)) return std::nullopt;
  return font;
}

}  // namespace parvek::soundfont
