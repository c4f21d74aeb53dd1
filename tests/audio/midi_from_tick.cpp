// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/midi_from_tick.h"

#include <algorithm>

namespace parvek {
namespace {

// Reads a variable-length quantity, seven bits a byte with the most significant first, until a
// byte without the top bit. It stops at the end of `bytes` if the value is cut short and leaves
// `at` past what it read.
uint32_t ReadVarLen(std::string_view bytes, std::size_t& at) {
  uint32_t value = 0;
  while (at < bytes.size()) {
    const auto byte = static_cast<uint8_t>(bytes[at++]);
    value = value << 7 | (byte & 0x7F);
    if (!(byte & 0x80)) break;
  }
  return value;
}

// Writes the same form with the low seven bits last and every earlier byte flagged with 0x80: 200
// gives 0x81 0x48.
std::string VarLen(uint32_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return bytes;
}

uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

std::string BigEndian32(uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
  return bytes;
}

// One track's events from `from` on, each with its status byte written out.
std::string TrackFromTick(std::string_view body, uint32_t from) {
  std::string track;
  uint32_t tick = 0;
  uint32_t writtenAt = 0;
  uint8_t runningStatus = 0;
  std::size_t at = 0;
  while (at < body.size()) {
    tick += ReadVarLen(body, at);
    // A delta time with no event after it ends the track.
    if (at >= body.size()) break;
    uint8_t status = static_cast<uint8_t>(body[at]);
    if (status & 0x80) {
      ++at;
    } else {
      // A data byte reuses the running status, so the output writes the status out for every event
      // and dropped events cannot break the chain.
      status = runningStatus;
    }
    const std::size_t dataStart = at;
    if (status == 0xFF) {
      ++at;  // the meta event's type
      at += ReadVarLen(body, at);
    } else if (status == 0xF0 || status == 0xF7) {
      at += ReadVarLen(body, at);
    } else {
      // Only channel messages set the running status; meta and system-exclusive events leave it as
      // it was.
      runningStatus = status;
      at += (status & 0xE0) == 0xC0 ? 1 : 2;  // program and channel pressure take one byte
    }
    // Clamps a length that runs past the body, so the substr below stays in range.
    at = std::min(at, body.size());
    const bool note = (status & 0xE0) == 0x80;
    // Note-ons and note-offs (0x80 to 0x9F) before `from` are dropped; every other event is kept,
    // and those before `from` land at tick 0. With from 96, a tempo at tick 48 is heard at 0 and a
    // note at 150 at 54.
    if (note && tick < from) continue;
    const uint32_t heardAt = std::max(tick, from) - from;
    track += VarLen(heardAt - writtenAt);
    track += static_cast<char>(status);
    track += body.substr(dataStart, at - dataStart);
    writtenAt = heardAt;
  }
  return track;
}

}  // namespace

// Copies the 14-byte header unchanged and rewrites each MTrk chunk with its new length; chunks
// with any other id are left out.
std::string MidiFromTick(std::string_view midi, uint32_t from) {
  constexpr std::size_t kHeaderBytes = 14;
  std::string out(midi.substr(0, kHeaderBytes));
  // A chunk header takes 8 bytes; a body length past the end of `midi` is shortened by substr.
  for (std::size_t at = kHeaderBytes; at + 8 <= midi.size();) {
    const std::string_view id = midi.substr(at, 4);
    const std::string_view body = midi.substr(at + 8, ReadBigEndian32(midi, at + 4));
    at += 8 + body.size();
    if (id != "MTrk") continue;
    const std::string track = TrackFromTick(body, from);
    out += "MTrk" + BigEndian32(static_cast<uint32_t>(track.size())) + track;
  }
  return out;
}

}  // namespace parvek
