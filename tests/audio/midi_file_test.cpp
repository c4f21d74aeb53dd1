#include "audio/midi_file.h"

#include <gtest/gtest.h>

#include <string>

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
