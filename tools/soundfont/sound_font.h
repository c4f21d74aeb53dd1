// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A SoundFont 2 file held as its records, for cutting one down: read with
// every chunk size and every index between the lists checked, and written
// back as the format lays it out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvek::soundfont {

// The generators that lead from a preset zone to an instrument and from an
// instrument zone to a sample.
inline constexpr uint16_t kInstrumentGenerator = 41;
inline constexpr uint16_t kSampleGenerator = 53;
// Sample types: the stereo ones name their other half in `link`; a ROM
// sample's points are not in the file.
inline constexpr uint16_t kLinkedSampleTypes = 2 | 4 | 8;
inline constexpr uint16_t kRomSample = 0x8000;
// The zero points the format asks for after every sample's data.
inline constexpr uint32_t kPointsAfterSample = 46;

// A RIFF sub-chunk of the INFO list, kept as it was.
struct InfoChunk {
  std::string id;
  std::string bytes;
};

struct PresetHeader {
  std::array<char, 20> name{};
  uint16_t program = 0;
  uint16_t bank = 0;
  uint16_t bagIndex = 0;
  uint32_t library = 0;
  uint32_t genre = 0;
  uint32_t morphology = 0;
};

struct InstrumentHeader {
  std::array<char, 20> name{};
  uint16_t bagIndex = 0;
};

// A zone: its first generator and first modulator.
struct Bag {
  uint16_t generatorIndex = 0;
  uint16_t modulatorIndex = 0;
};

struct Generator {
  uint16_t operation = 0;
  uint16_t amount = 0;
};

// Modulators point nowhere outside their zone: they are carried as they are.
using Modulator = std::array<char, 10>;

struct SampleHeader {
  std::array<char, 20> name{};
  uint32_t start = 0;  // in sample points, from the start of smpl
  uint32_t end = 0;    // the first point after the sample
  uint32_t loopStart = 0;
  uint32_t loopEnd = 0;
  uint32_t rate = 0;
  uint8_t originalPitch = 0;
  int8_t pitchCorrection = 0;
  uint16_t link = 0;
  uint16_t type = 0;
};

// Every list ends with the format's terminal record, as in the file.
struct SoundFont {
  std::vector<InfoChunk> info;
  std::string samplePoints;  // smpl: 16-bit little-endian points
  std::vector<PresetHeader> presets;
  std::vector<Bag> presetBags;
  std::vector<Modulator> presetModulators;
  std::vector<Generator> presetGenerators;
  std::vector<InstrumentHeader> instruments;
  std::vector<Bag> instrumentBags;
  std::vector<Modulator> instrumentModulators;
  std::vector<Generator> instrumentGenerators;
  std::vector<SampleHeader> samples;
};

// The four lists that hold the presets and their zones, or the instruments
// and theirs, and the generator by which a zone names a record of the list
// below: an instrument, or a sample. A header's zones run from its bag to the
// next header's, a bag's generators and modulators to the next bag's.
template <typename Header>
struct ZoneLists {
  std::vector<Header> SoundFont::*headers;
  std::vector<Bag> SoundFont::*bags;
  std::vector<Modulator> SoundFont::*modulators;
  std::vector<Generator> SoundFont::*generators;
  uint16_t target;
};
inline constexpr ZoneLists<PresetHeader> kPresetZones{&SoundFont::presets, &SoundFont::presetBags,
                                                      &SoundFont::presetModulators, &SoundFont::presetGenerators,
                                                      kInstrumentGenerator};
inline constexpr ZoneLists<InstrumentHeader> kInstrumentZones{&SoundFont::instruments, &SoundFont::instrumentBags,
                                                              &SoundFont::instrumentModulators,
                                                              &SoundFont::instrumentGenerators, kSampleGenerator};

// Nothing, with the reason in `error`, when `bytes` are not a whole
// SoundFont 2 file whose lists all point inside one another: a chunk cut
// short or longer than its list, a list whose size is not a whole number of
// records or that lacks its terminal record, zones out of order, an
// instrument, sample or linked sample that does not exist, a sample's points
// outside smpl. 24-bit sample data (sm24) is refused.
std::optional<SoundFont> ReadSoundFont(std::string_view bytes, std::string& error);

// The file's bytes: RIFF form "sfbk" with its INFO, sdta and pdta lists.
std::string WriteSoundFont(const SoundFont& font);

}  // namespace parvek::soundfont
