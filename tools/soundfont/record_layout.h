// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each pdta record's fields in the order and sizes the file holds them, one
// description for the reader and the writer: `io` is called with each field
// in turn (a const one when writing).
#include <concepts>
#include <type_traits>

#include "tools/soundfont/sound_font.h"

namespace parvek::soundfont {

template <typename Record, typename Is>
concept RecordOf = std::same_as<std::remove_const_t<Record>, Is>;

template <typename Io, RecordOf<PresetHeader> Record>
constexpr void Layout(Io& io, Record& r) {
  io(r.name);
  io(r.program);
  io(r.bank);
  io(r.bagIndex);
  io(r.library);
  io(r.genre);
  io(r.morphology);
}

template <typename Io, RecordOf<InstrumentHeader> Record>
constexpr void Layout(Io& io, Record& r) {
  io(r.name);
  io(r.bagIndex);
}

template <typename Io, RecordOf<Bag> Record>
constexpr void Layout(Io& io, Record& r) {
  io(r.generatorIndex);
  io(r.modulatorIndex);
}

template <typename Io, RecordOf<Modulator> Record>
constexpr void Layout(Io& io, Record& r) {
  io(r);
}

template <typename Io, RecordOf<Generator> Record>
constexpr void Layout(Io& io, Record& r) {
  io(r.operation);
  io(r.amount);
}

template <typename Io, RecordOf<SampleHeader> Record>
constexpr void Layout(Io& io, Record& r) {
  io(r.name);
  io(r.start);
  io(r.end);
  io(r.loopStart);
  io(r.loopEnd);
  io(r.rate);
  io(r.originalPitch);
  io(r.pitchCorrection);
  io(r.link);
  io(r.type);
}

// The bytes a record takes in the file.
struct SizeCounter {
  std::size_t bytes = 0;
  template <typename Field>
  constexpr void operator()(const Field&) {
    bytes += sizeof(Field);
  }
};

template <typename Record>
constexpr std::size_t RecordSize() {
  SizeCounter counter;
  Record record{};
  Layout(counter, record);
  return counter.bytes;
}

static_assert(RecordSize<PresetHeader>() == 38 && RecordSize<InstrumentHeader>() == 22 && RecordSize<Bag>() == 4 &&
              RecordSize<Modulator>() == 10 && RecordSize<Generator>() == 4 && RecordSize<SampleHeader>() == 46);

}  // namespace parvek::soundfont
