// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/preset_description.h"

namespace parvek {
namespace {

using namespace soundfont;

// Names are fixed 20-byte fields. c_str cuts at the first NUL, so padding stays out of the text,
// and a name without a NUL keeps all 20 characters.
std::string Text(const std::array<char, 20>& name) { return std::string(name.data(), 20).c_str(); }

// Describes the sample by its content rather than by its place: loop points are given relative to
// its start, so the same sample stored elsewhere in another font describes the same.
std::string DescribeSample(const SoundFont& font, uint16_t index) {
  const SampleHeader& s = font.samples[index];
  std::string text = "sample " + Text(s.name) + " rate " + std::to_string(s.rate) + " pitch " +
                     std::to_string(s.originalPitch) + std::to_string(s.pitchCorrection) + " type " +
                     std::to_string(s.type) + " loop " + std::to_string(int64_t{s.loopStart} - s.start) + ".." +
                     std::to_string(int64_t{s.loopEnd} - s.start);
  // A linked partner is given by its name, not its index, for the same reason.
  if (s.type & kLinkedSampleTypes) text += " with " + Text(font.samples[s.link].name);
  // With the points after the sample, which FluidSynth reads when it
  // interpolates at the end: as many as the format keeps there, zeros past
  // the end of the data.
  std::string points =
      font.samplePoints.substr(std::size_t{s.start} * 2, std::size_t{s.end - s.start + kPointsAfterSample} * 2);
  // substr gives fewer bytes when the range runs past samplePoints. Padding with zeros keeps both
  // descriptions the same length, two bytes a point.
  points.resize(std::size_t{s.end - s.start + kPointsAfterSample} * 2, '\0');
  text += " points " + points;
  return text;
}

// Header `index` and its zones, a generator that names a record of the list
// below written as that record's description.
template <typename Header, typename Target>
std::string DescribeZones(const SoundFont& font, const ZoneLists<Header>& lists, std::size_t index,
                          Target describeTarget) {
  // `lists` holds member pointers, so one body walks either the preset or the instrument zones of
  // `font`.
  const std::vector<Header>& headers = font.*lists.headers;
  const std::vector<Bag>& bags = font.*lists.bags;
  std::string text = Text(headers[index].name);
  // A header's zones run up to the next header's bagIndex, and a bag's modulators and generators
  // up to the next bag's, so each list needs a closing record after its last real one.
  for (std::size_t bag = headers[index].bagIndex; bag < headers[index + 1].bagIndex; ++bag) {
    text += "\n zone";
    for (std::size_t m = bags[bag].modulatorIndex; m < bags[bag + 1].modulatorIndex; ++m) {
      const Modulator& modulator = (font.*lists.modulators)[m];
      text += " mod " + std::string(modulator.data(), modulator.size());
    }
    for (std::size_t g = bags[bag].generatorIndex; g < bags[bag + 1].generatorIndex; ++g) {
      const Generator& generator = (font.*lists.generators)[g];
      text += " gen " + std::to_string(generator.operation) + " ";
      // The generator that names a record of the list below is replaced by that record's
      // description. Indices that differ between fonts then do not matter, while other generators
      // print their raw amount.
      text += generator.operation == lists.target ? "(" + describeTarget(generator.amount) + ")"
                                                  : std::to_string(generator.amount);
    }
  }
  return text;
}

}  // namespace

// Concatenates every preset matching bank and program, each with its instruments and their samples
// through the nested callbacks; it gives an empty string when none matches.
std::string DescribePreset(const SoundFont& font, const MidiPreset& preset) {
  std::string text;
  // The last preset record only closes the list and is skipped, since DescribeZones reads index +
  // 1.
  for (std::size_t i = 0; i + 1 < font.presets.size(); ++i) {
    if (font.presets[i].bank != preset.bank || font.presets[i].program != preset.program) continue;
    text += DescribeZones(font, kPresetZones, i, [&](uint16_t instrument) {
      return DescribeZones(font, kInstrumentZones, instrument,
                           [&](uint16_t sample) { return DescribeSample(font, sample); });
    });
  }
  return text;
}

}  // namespace parvek
