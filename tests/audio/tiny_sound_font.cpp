// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tiny_sound_font.h"

#include <algorithm>
#include <string_view>

namespace parvek {
namespace {

using namespace soundfont;

// Copies the text into a zero-filled array, so a shorter name is padded with zeros: "kit" becomes
// its three letters followed by 17 zero bytes.
template <std::size_t N = 20>
std::array<char, N> Name(std::string_view text) {
  std::array<char, N> name{};
  std::copy(text.begin(), text.end(), name.begin());
  return name;
}

// A header and its zones, each zone a list of generators and a number of
// modulators whose bytes tell them apart.
struct Zone {
  std::vector<Generator> generators;
  // How many modulators the zone gets; AddZones gives each of them a byte of its own.
  int modulators = 0;
};

// Appends the header with bagIndex at the first bag it adds, then one bag per zone holding the
// generator and modulator counts so far, so each zone's items run up to the next bag's counts.
// Preset "zero" gets bag 0 = {0, 0} and one generator; "unused" then gets bagIndex 1 and bag {1,
// 0}.
template <typename Header>
void AddZones(std::vector<Header>& headers, Header header, const std::vector<Zone>& zones, std::vector<Bag>& bags,
              std::vector<Modulator>& modulators, std::vector<Generator>& generators) {
  header.bagIndex = static_cast<uint16_t>(bags.size());
  headers.push_back(header);
  for (const Zone& zone : zones) {
    bags.push_back({static_cast<uint16_t>(generators.size()), static_cast<uint16_t>(modulators.size())});
    for (int i = 0; i < zone.modulators; ++i) {
      Modulator m{};
      // The n-th modulator in the whole list gets byte n, counting from 1, which tells the
      // modulators apart.
      m[0] = static_cast<char>(modulators.size() + 1);
      m[2] = 48;  // its destination: the attenuation
      modulators.push_back(m);
    }
    generators.insert(generators.end(), zone.generators.begin(), zone.generators.end());
  }
}

// Closes a header list: a last header and bag that mark where the real zones end, followed by one
// zeroed modulator and one zeroed generator.
template <typename Header>
void AddTerminals(std::vector<Header>& headers, Header terminal, std::vector<Bag>& bags,
                  std::vector<Modulator>& modulators, std::vector<Generator>& generators) {
  terminal.bagIndex = static_cast<uint16_t>(bags.size());
  headers.push_back(terminal);
  bags.push_back({static_cast<uint16_t>(generators.size()), static_cast<uint16_t>(modulators.size())});
  modulators.push_back({});
  generators.push_back({});
}

PresetHeader Preset(std::string_view name, uint16_t bank, uint16_t program) {
  PresetHeader p;
  p.name = Name(name);
  p.bank = bank;
  p.program = program;
  return p;
}

InstrumentHeader Instrument(std::string_view name) {
  InstrumentHeader i;
  i.name = Name(name);
  return i;
}

// `count` points of a value of the sample's own, looped over its second
// half, then the points after it: zeros as the format asks, or `after`.
void AddSample(SoundFont& font, std::string_view name, int count, uint16_t type, uint16_t link, char after = 0) {
  SampleHeader s;
  s.name = Name(name);
  // Each point takes two bytes, so half the byte count is the index of the next point.
  s.start = static_cast<uint32_t>(font.samplePoints.size() / 2);
  for (int i = 0; i < count; ++i) {
    // The point is stored low byte first; the second sample's point 3 is 2003.
    const int value = 1000 * static_cast<int>(font.samples.size() + 1) + i;
    font.samplePoints += static_cast<char>(value & 0xFF);
    font.samplePoints += static_cast<char>(value >> 8);
  }
  s.end = s.start + static_cast<uint32_t>(count);
  // A 10-point sample starting at 0 loops from point 5 to point 9.
  s.loopStart = s.start + static_cast<uint32_t>(count / 2);
  s.loopEnd = s.end - 1;
  s.rate = 22050;
  s.originalPitch = 60;
  s.pitchCorrection = -3;
  s.type = type;
  s.link = link;
  font.samples.push_back(s);
  // The next sample's start also counts these trailing points.
  font.samplePoints.append(kPointsAfterSample * 2, after);
}

}  // namespace

SoundFont TinySoundFont() {
  SoundFont font;
  // The lengths are given explicitly so that the zero bytes are kept in the strings.
  font.info = {{"ifil", std::string("\x02\x00\x01\x00", 4)},
               {"isng", std::string("EMU8000\0", 8)},
               {"INAM", std::string("Tiny\0\0", 6)}};
  constexpr uint16_t kPan = 17;
  constexpr uint16_t kKeyRange = 43;
  auto& pb = font.presetBags;
  auto& pm = font.presetModulators;
  auto& pg = font.presetGenerators;
  // Instruments: 0 "unused", 1 "one", 2 "stereo", 3 "drum".
  AddZones(font.presets, Preset("zero", 0, 0), {{{{kInstrumentGenerator, 1}}, 0}}, pb, pm, pg);
  AddZones(font.presets, Preset("unused", 0, 9), {{{{kInstrumentGenerator, 0}}, 1}}, pb, pm, pg);
  // Its first zone names no instrument, so it is the global zone; each key range packs its low key
  // in the low byte, splitting the keys at 60: 0x3C00 covers 0 to 60 and 0x7F3D covers 61 to 127.
  AddZones(font.presets, Preset("five", 0, 5),
           {{{{kPan, 100}}, 1},
            {{{kKeyRange, 0x3C00}, {kInstrumentGenerator, 1}}, 0},
            {{{kKeyRange, 0x7F3D}, {kInstrumentGenerator, 2}}, 2}},
           pb, pm, pg);
  AddZones(font.presets, Preset("kit", 128, 0), {{{{kInstrumentGenerator, 3}}, 0}}, pb, pm, pg);
  AddTerminals(font.presets, Preset("EOP", 0, 0), pb, pm, pg);

  auto& ib = font.instrumentBags;
  auto& im = font.instrumentModulators;
  auto& ig = font.instrumentGenerators;
  // Samples: 0 "spare", 1 "mono", 2 "right", 3 "left", 4 "drum".
  AddZones(font.instruments, Instrument("unused"), {{{{kSampleGenerator, 0}}, 0}}, ib, im, ig);
  AddZones(font.instruments, Instrument("one"), {{{{kSampleGenerator, 1}}, 1}}, ib, im, ig);
  // Names only sample 3, "left", whose link points at "right".
  AddZones(font.instruments, Instrument("stereo"), {{{{kPan, 0}}, 0}, {{{kSampleGenerator, 3}}, 1}}, ib, im, ig);
  AddZones(font.instruments, Instrument("drum"), {{{{kSampleGenerator, 4}}, 0}}, ib, im, ig);
  AddTerminals(font.instruments, Instrument("EOI"), ib, im, ig);

  constexpr uint16_t kMono = 1;
  constexpr uint16_t kRight = 2;
  constexpr uint16_t kLeft = 4;
  AddSample(font, "spare", 10, kMono, 0);
  AddSample(font, "mono", 12, kMono, 0);
  AddSample(font, "right", 8, kRight, 3);
  // Each sample of the pair links to the other's index.
  AddSample(font, "left", 8, kLeft, 2, '\x11');
  AddSample(font, "drum", 6, kMono, 0);
  // The closing header keeps all its default fields except the name.
  SampleHeader terminal;
  terminal.name = Name("EOS");
  font.samples.push_back(terminal);
  return font;
}

}  // namespace parvek
