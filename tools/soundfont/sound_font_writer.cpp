// SPDX-License-Identifier: GPL-3.0-or-later
#include <concepts>
#include <type_traits>

#include "tools/soundfont/record_layout.h"
#include "tools/soundfont/sound_font.h"

namespace parvek::soundfont {
namespace {

// Fields written one after another, integers little-endian.
struct FieldWriter {
  std::string& out;
  template <std::integral Field>
  void operator()(Field field) {
    // Casting to unsigned first makes the shifts well defined for signed fields, so an int16_t of
    // -2 is written as FE FF.
    const auto value = static_cast<std::make_unsigned_t<Field>>(field);
    for (std::size_t i = 0; i < sizeof(Field); ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  }
  template <std::size_t N>
  void operator()(const std::array<char, N>& field) {
    out.append(field.data(), N);
  }
};

// A chunk, padded to an even length as RIFF asks.
std::string Chunk(std::string_view id, std::string_view body) {
  std::string out(id);
  // The size counts the body only, not the pad byte added below.
  FieldWriter{out}(static_cast<uint32_t>(body.size()));
  out += body;
  // A 3-byte body thus gives an 8-byte header, the body and one zero, 12 bytes in all.
  if (body.size() % 2 != 0) out += '\0';
  return out;
}

template <typename Record>
std::string Records(const std::vector<Record>& records) {
  std::string out;
  FieldWriter fields{out};
  // Records go out in Layout's field order, the same order the reader takes them in, so a written
  // font reads back field for field.
  for (const Record& r : records) Layout(fields, r);
  return out;
}

}  // namespace

std::string WriteSoundFont(const SoundFont& font) {
  std::string info = "INFO";
  for (const InfoChunk& c : font.info) info += Chunk(c.id, c.bytes);
  const std::string sdta = "sdta" + Chunk("smpl", font.samplePoints);
  const std::string pdta = "pdta" + Chunk("phdr", Records(font.presets)) + Chunk("pbag", Records(font.presetBags)) +
                           Chunk("pmod", Records(font.presetModulators)) +
                           Chunk("pgen", Records(font.presetGenerators)) + Chunk("inst", Records(font.instruments)) +
                           Chunk("ibag", Records(font.instrumentBags)) +
                           Chunk("imod", Records(font.instrumentModulators)) +
                           Chunk("igen", Records(font.instrumentGenerators)) + Chunk("shdr", Records(font.samples));
  // The lists go out as INFO, sdta and pdta, each a LIST chunk whose body starts with its type;
  // sdta carries only smpl.
  return Chunk("RIFF", "sfbk" + Chunk("LIST", info) + Chunk("LIST", sdta) + Chunk("LIST", pdta));
}

}  // namespace parvek::soundfont
