// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/soundfont/sound_font_cut.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace parvek::soundfont {
namespace {

std::string PresetName(const MidiPreset& preset) {
  return std::to_string(preset.bank) + ":" + std::to_string(preset.program);
}

// The records of the list below that header `index`'s zones name.
template <typename Header>
void CollectTargets(const SoundFont& full, const ZoneLists<Header>& lists, std::size_t index,
                    std::set<uint16_t>& targets) {
  const std::vector<Header>& headers = full.*lists.headers;
  const std::vector<Bag>& bags = full.*lists.bags;
  const std::vector<Generator>& generators = full.*lists.generators;
  for (std::size_t bag = headers[index].bagIndex; bag < headers[index + 1].bagIndex; ++bag) {
    for (std::size_t g = bags[bag].generatorIndex; g < bags[bag + 1].generatorIndex; ++g) {
      if (generators[g].operation == lists.target) targets.insert(generators[g].amount);
    }
  }
}

// Copies the kept headers with their zones into the cut's lists, each index
// renumbered, the records of the list below by `renumbered`, and closes the
// lists with their terminal records.
template <typename Header>
void CopyZones(const SoundFont& full, const ZoneLists<Header>& lists, const std::set<uint16_t>& kept,
               const std::map<uint16_t, uint16_t>& renumbered, SoundFont& cut) {
  const std::vector<Header>& headers = full.*lists.headers;
  const std::vector<Bag>& bags = full.*lists.bags;
  std::vector<Bag>& cutBags = cut.*lists.bags;
  std::vector<Modulator>& cutModulators = cut.*lists.modulators;
  std::vector<Generator>& cutGenerators = cut.*lists.generators;
  const auto addBag = [&] {
    cutBags.push_back({static_cast<uint16_t>(cutGenerators.size()), static_cast<uint16_t>(cutModulators.size())});
  };
  const auto addHeader = [&](Header header) {
    header.bagIndex = static_cast<uint16_t>(cutBags.size());
    (cut.*lists.headers).push_back(header);
  };
  for (uint16_t index : kept) {
    addHeader(headers[index]);
    for (std::size_t bag = headers[index].bagIndex; bag < headers[index + 1].bagIndex; ++bag) {
      addBag();
      for (std::size_t m = bags[bag].modulatorIndex; m < bags[bag + 1].modulatorIndex; ++m) {
        cutModulators.push_back((full.*lists.modulators)[m]);
      }
      for (std::size_t g = bags[bag].generatorIndex; g < bags[bag + 1].generatorIndex; ++g) {
        Generator generator = (full.*lists.generators)[g];
        if (generator.operation == lists.target) generator.amount = renumbered.at(generator.amount);
        cutGenerators.push_back(generator);
      }
    }
  }
  addHeader(headers.back());
  addBag();
  // Zeros, as the format has them: a full font's own may name a record the
  // cut left behind.
  cutModulators.push_back({});
  cutGenerators.push_back({});
}

std::map<uint16_t, uint16_t> Renumber(const std::set<uint16_t>& kept) {
  std::map<uint16_t, uint16_t> renumbered;
  for (uint16_t index : kept) renumbered.emplace(index, static_cast<uint16_t>(renumbered.size()));
  return renumbered;
}

// The points after a sample: the format asks for 46 zeros, but a font may
// hold something else there (TimGM6mb keeps 32 points of each sample's own
// continuation before the next), and FluidSynth reads past a sample's end
// when it interpolates there: the cut carries what the full font has, zeros
// where it ends.
std::string PointsAfter(const SoundFont& full, const SampleHeader& sample) {
  std::string after = full.samplePoints.substr(std::size_t{sample.end} * 2, std::size_t{kPointsAfterSample} * 2);
  after.resize(std::size_t{kPointsAfterSample} * 2, '\0');
  return after;
}

// The kept samples, each with the points after it, their links renumbered.
bool CopySamples(const SoundFont& full, const std::set<uint16_t>& kept, const std::map<uint16_t, uint16_t>& renumbered,
                 SoundFont& cut, std::string& error) {
  for (uint16_t index : kept) {
    SampleHeader sample = full.samples[index];
    if (sample.type & kRomSample) {
      error = "sample " + std::to_string(index) + " is in ROM";
      return false;
    }
    const int64_t shift = static_cast<int64_t>(cut.samplePoints.size() / 2) - sample.start;
    const int64_t loopStart = sample.loopStart + shift;
    const int64_t loopEnd = sample.loopEnd + shift;
    if (loopStart < 0 || loopEnd < 0 || loopStart > UINT32_MAX || loopEnd > UINT32_MAX) {
      error = "sample " + std::to_string(index) + " loops outside its points";
      return false;
    }
    cut.samplePoints.append(full.samplePoints, std::size_t{sample.start} * 2,
                            std::size_t{sample.end - sample.start} * 2);
    cut.samplePoints += PointsAfter(full, sample);
    sample.start = static_cast<uint32_t>(sample.start + shift);
    sample.end = static_cast<uint32_t>(sample.end + shift);
    sample.loopStart = static_cast<uint32_t>(loopStart);
    sample.loopEnd = static_cast<uint32_t>(loopEnd);
    if (sample.type & kLinkedSampleTypes) sample.link = renumbered.at(sample.link);
    cut.samples.push_back(sample);
  }
  cut.samples.push_back(full.samples.back());
  return true;
}

// INFO as it was, with our words added to its comment (a zero-terminated
// string of even length).
std::vector<InfoChunk> CutInfo(const std::vector<InfoChunk>& info) {
  std::vector<InfoChunk> cut = info;
  auto comment = std::find_if(cut.begin(), cut.end(), [](const InfoChunk& c) { return c.id == "ICMT"; });
  if (comment == cut.end()) comment = cut.insert(cut.end(), {"ICMT", ""});
  std::string text = comment->bytes.substr(0, comment->bytes.find('\0'));
  if (!text.empty()) text += "\n";
  text += kCutComment;
  text += '\0';
  if (text.size() % 2 != 0) text += '\0';
  comment->bytes = text;
  return cut;
}

}  // namespace

std::optional<SoundFont> CutSoundFont(const SoundFont& full, std::span<const MidiPreset> presets, std::string& error) {
  std::set<uint16_t> keptPresets;
  for (const MidiPreset& wanted : presets) {
    bool found = false;
    for (std::size_t i = 0; i + 1 < full.presets.size(); ++i) {
      if (full.presets[i].bank == wanted.bank && full.presets[i].program == wanted.program) {
        keptPresets.insert(static_cast<uint16_t>(i));
        found = true;
      }
    }
    if (!found) {
      error = "the SoundFont has no preset " + PresetName(wanted);
      return std::nullopt;
    }
  }
  std::set<uint16_t> keptInstruments;
  for (uint16_t index : keptPresets) CollectTargets(full, kPresetZones, index, keptInstruments);
  std::set<uint16_t> keptSamples;
  for (uint16_t index : keptInstruments) CollectTargets(full, kInstrumentZones, index, keptSamples);
  // A stereo sample's other half sounds with it.
  for (std::size_t before = 0; before != keptSamples.size();) {
    before = keptSamples.size();
    for (uint16_t index : std::set<uint16_t>(keptSamples)) {
      const SampleHeader& sample = full.samples[index];
      if (!(sample.type & kRomSample) && (sample.type & kLinkedSampleTypes)) keptSamples.insert(sample.link);
    }
  }

  SoundFont cut;
  cut.info = CutInfo(full.info);
  CopyZones(full, kPresetZones, keptPresets, Renumber(keptInstruments), cut);
  CopyZones(full, kInstrumentZones, keptInstruments, Renumber(keptSamples), cut);
  if (!CopySamples(full, keptSamples, Renumber(keptSamples), cut, error)) return std::nullopt;
  return cut;
}

}  // namespace parvek::soundfont
