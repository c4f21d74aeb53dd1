// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/audio/sound_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "audio/midi_file.h"
#include "tools/assetgen/audio/loudness.h"

namespace parvek {
namespace {

// Builds the value from the last byte back to the first, so the first byte is the least
// significant: the bytes 0x44 0xAC give 0xAC44, that is 44100. Every caller reads below offset 44,
// after the file's size has been checked.
uint32_t Le(std::string_view bytes, std::size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

struct EffectFormat {
  int16_t id;
  uint32_t channels;
  uint32_t rate;
  std::size_t fileBytes;
};

// Each effect's id, channels, rate and whole file size. The first test asserts that this table is
// as long as the list of effect ids, so each new effect needs a row here.
constexpr EffectFormat kFormats[] = {
    {201, 1, 22050, 2888}, {202, 1, 8860, 492},    {203, 1, 11025, 1672},  {204, 1, 8904, 3256},
    {205, 1, 14000, 16576}, {206, 1, 6741, 4224},  {207, 1, 22050, 37312}, {208, 1, 11025, 23584},
    {209, 2, 22050, 29672}, {210, 1, 11025, 32136}, {300, 1, 22000, 59340}, {301, 1, 11025, 16936},
    {400, 1, 11025, 6156}, {401, 1, 22050, 57852}, {402, 1, 11025, 12404}, {500, 1, 11025, 10040},
    {501, 1, 22050, 10292}, {502, 1, 22050, 9784},
};

TEST(SoundAssetsTest, EveryEffectIsAnEightBitWaveOfItsExactFormatAndSize) {
  ASSERT_EQ(EffectIds().size(), std::size(kFormats));
  for (const EffectFormat& f : kFormats) {
    SCOPED_TRACE(f.id);
    const std::string_view wav = EffectBytes(f.id);
    ASSERT_EQ(wav.size(), f.fileBytes);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8 bytes, and the data size is the file less the 44-byte
    // header: the file is the plain header and one data chunk, with nothing after it.
    EXPECT_EQ(Le(wav, 4, 4), f.fileBytes - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(wav, 16, 4), 16u);
    EXPECT_EQ(Le(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(wav, 22, 2), f.channels);
    EXPECT_EQ(Le(wav, 24, 4), f.rate);
    // With one byte per sample, the byte rate is rate × channels and the block size is the channel
    // count.
    EXPECT_EQ(Le(wav, 28, 4), f.rate * f.channels);
    EXPECT_EQ(Le(wav, 32, 2), f.channels);
    EXPECT_EQ(Le(wav, 34, 2), 8u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Le(wav, 40, 4), f.fileBytes - 44);
  }
}

TEST(SoundAssetsTest, EveryEffectSoundsWithoutClipping) {
  for (const EffectFormat& f : kFormats) {
    SCOPED_TRACE(f.id);
    const std::string_view samples = EffectBytes(f.id).substr(44);
    int peak = 0;
    // 8-bit wave samples are unsigned with silence at 128, so the distance from 128 is the
    // amplitude. Stereo effect 209 mixes both channels into one peak, which must fall between 41
    // and 123.
    for (char c : samples) peak = std::max(peak, std::abs(static_cast<uint8_t>(c) - 128));
    EXPECT_GT(peak, 40);
    EXPECT_LT(peak, 124);
  }
}

// Loudness as the generator balances it: RMS over the sounding 10 ms blocks.
TEST(SoundAssetsTest, EveryEffectIsWithinThreeDecibelsOfTheOthersInLoudness) {
  // Starting from 0 and -200, the first effect moves both bounds, as long as its loudness lies
  // between them.
  double quietest = 0;
  double loudest = -200;
  for (const EffectFormat& f : kFormats) {
    const double loudness = assetgen::SoundingLoudnessDbfs(
        assetgen::Unsigned8Samples(EffectBytes(f.id).substr(44)), static_cast<int>(f.channels), static_cast<int>(f.rate));
    quietest = std::min(quietest, loudness);
    loudest = std::max(loudest, loudness);
  }
  EXPECT_LE(loudest - quietest, 3.0) << quietest << " to " << loudest << " dBFS";
}

TEST(SoundAssetsTest, UnknownIdsHaveNoBytes) {
  EXPECT_TRUE(EffectBytes(200).empty());
  // 101 is a track id and not an effect id, so effects and tracks are looked up in separate lists.
  EXPECT_TRUE(EffectBytes(101).empty());
  EXPECT_TRUE(MidiTrackBytes(100).empty());
  EXPECT_TRUE(MidiTrackBytes(118).empty());
}

TEST(SoundAssetsTest, SeventeenTracksEachAWholeMidiFileOfOneToThreeMinutes) {
  ASSERT_EQ(MidiTrackIds().size(), 17u);
  // Together with the count of 17, this range shows that the track ids are 101 to 117 with no
  // gaps.
  for (int16_t id = 101; id <= 117; ++id) {
    SCOPED_TRACE(id);
    const auto summary = ReadMidiSummary(MidiTrackBytes(id));
    ASSERT_TRUE(summary);
    EXPECT_LE(summary->format, 1);
    EXPECT_GE(summary->trackCount, 1);
    EXPECT_GT(summary->noteCount, 100);
    EXPECT_GE(summary->seconds, 60);
    EXPECT_LE(summary->seconds, 180);
  }
}

}  // namespace
}  // namespace parvek
