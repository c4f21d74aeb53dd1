// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/midi_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parvek {
namespace {

using namespace std::string_literals;

std::string Chunk(const std::string& id, const std::string& body) {
  const auto n = static_cast<uint32_t>(body.size());
  return id + std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                          static_cast<char>(n)} +
         body;
}

std::string Header(int format, int tracks, int division) {
  return Chunk("MThd", {0, static_cast<char>(format), 0, static_cast<char>(tracks), static_cast<char>(division >> 8),
                        static_cast<char>(division & 0xFF)});
}

const std::string kEnd = "\x00\xFF\x2F\x00"s;
// One quarter note at 96 ticks per quarter, played twice with running status.
const std::string kNotes = "\x00\x90\x3C\x40\x60\x3C\x00\x00\x3E\x40\x60\x80\x3E\x00"s;

TEST(MidiFileTest, LengthFollowsTheTempoChanges) {
  // 120 bpm for one quarter (0.5 s), then 60 bpm for one more (1 s).
  const std::string tempoTrack = Chunk("MTrk", "\x00\xFF\x51\x03\x07\xA1\x20\x60\xFF\x51\x03\x0F\x42\x40"s + kEnd);
  const std::string noteTrack = Chunk("MTrk", kNotes + kEnd);
  const auto summary = ReadMidiSummary(Header(1, 2, 96) + tempoTrack + noteTrack);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->format, 1);
  EXPECT_EQ(summary->trackCount, 2);
  EXPECT_EQ(summary->noteCount, 2);
  EXPECT_DOUBLE_EQ(summary->seconds, 1.5);
}

TEST(MidiFileTest, UnknownChunksAreSkippedAndSmpteTimeIsRead) {
  // 25 frames of 40 ticks: 1000 ticks a second; the track ends at 192.
  const auto summary = ReadMidiSummary(Header(0, 1, 0xE728) + Chunk("XTRA", "abc") + Chunk("MTrk", kNotes + kEnd));
  ASSERT_TRUE(summary);
  EXPECT_DOUBLE_EQ(summary->seconds, 0.192);
}

TEST(MidiFileTest, PresetsAreThoseInForceWhenNotesSound) {
  // Channel 1: program 5, then bank 8 selected, a note still on 0:5, then
  // program 6 on bank 8 and a note (running status). Channel 2: a note before
  // any program change, then a program change with no note after it. Channel
  // 10: a bank select it ignores, a program change, a note.
  const std::string first = Chunk(
      "MTrk", "\x00\xC0\x05\x00\xB0\x00\x08\x00\x90\x3C\x40\x10\xC0\x06\x00\x90\x3C\x40\x00\x3E\x40"
              "\x00\x91\x30\x40\x00\xC1\x21"
              "\x00\xB9\x00\x05\x00\xC9\x10\x00\x99\x24\x40"s +
                  kEnd);
  // At the tick of channel 1's note on 8:6, a program change in a later
  // track comes after it; a note-on of velocity 0 plays nothing.
  const std::string second = Chunk("MTrk", "\x10\xC0\x07\x00\x92\x30\x00"s + kEnd);
  const auto summary = ReadMidiSummary(Header(1, 2, 96) + first + second);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->presets, (std::vector<MidiPreset>{{0, 0}, {0, 5}, {8, 6}, {128, 16}}));
}

TEST(MidiFileTest, MalformedFilesAreRefused) {
  const std::string track = Chunk("MTrk", kNotes + kEnd);
  const std::string good = Header(0, 1, 96) + track;
  ASSERT_TRUE(ReadMidiSummary(good));
  const std::string cases[] = {
      "",
      "MThd",
      good.substr(0, good.size() - 1),                                     // cut short
      Header(0, 1, 96) + Chunk("MTrk", kNotes),                            // no end-of-track
      Header(2, 1, 96) + track,                                            // format 2
      Header(0, 2, 96) + track + track,                                    // format 0 with two tracks
      Header(0, 1, 0) + track,                                             // no time division
      Header(0, 1, 96) + Chunk("MTrk", "\x00\x3C\x40"s + kEnd),            // running status with none set
      Header(0, 1, 96) + Chunk("MTrk", "\x00\x90\x3C\xC0"s + kEnd),        // data byte out of range
      Header(0, 1, 96) + Chunk("MTrk", "\xFF\xFF\xFF\xFF\x7F\x90"s + kEnd), // delta time too long
      Header(0, 1, 96) + Chunk("MTrk", "\x00\xFF\x01\x7F"s),               // meta event past the end
      Header(0, 1, 96) + Chunk("MTrk", "\x00\xF8"s + kEnd),                // real-time message
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(ReadMidiSummary(bytes)) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace parvek
