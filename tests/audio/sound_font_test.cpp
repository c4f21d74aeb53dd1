// SPDX-License-Identifier: GPL-3.0-or-later
// The SoundFont reader, writer and cut on a font small enough to follow, and
// parvek-sfcut as the build runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "audio/preset_description.h"
#include "audio/tiny_sound_font.h"
#include "harness/temp_dir.h"
#include "tools/soundfont/sound_font_cut.h"

namespace parvek {
namespace {

using namespace soundfont;
using namespace std::string_literals;

// Skips the last record, which is the terminal "EOP" one that each preset list ends with.
std::vector<MidiPreset> PresetsOf(const SoundFont& font) {
  std::vector<MidiPreset> presets;
  for (std::size_t i = 0; i + 1 < font.presets.size(); ++i) presets.push_back({font.presets[i].bank, font.presets[i].program});
  return presets;
}

// On a read failure the reader's error is reported and an empty SoundFont is returned, so the test
// goes on to its other checks.
SoundFont ReadBack(const std::string& bytes) {
  std::string error;
  const auto font = ReadSoundFont(bytes, error);
  EXPECT_TRUE(font) << error;
  return font.value_or(SoundFont());
}

TEST(SoundFontTest, WritesWhatItReadsByteForByte) {
  const std::string bytes = WriteSoundFont(TinySoundFont());
  // Only if the reader keeps every field the writer uses do the bytes come back identical.
  EXPECT_EQ(WriteSoundFont(ReadBack(bytes)), bytes);
}

TEST(SoundFontTest, ACutKeepsTheWantedPresetsWithEverythingTheyPlay) {
  const SoundFont full = TinySoundFont();
  const std::vector<MidiPreset> wanted = {{0, 5}, {128, 0}};
  std::string error;
  const auto cut = CutSoundFont(full, wanted, error);
  ASSERT_TRUE(cut) << error;
  // As the file holds it, so that the indices are the written ones.
  const SoundFont read = ReadBack(WriteSoundFont(*cut));
  // The cut holds only the wanted presets, in this order.
  EXPECT_EQ(PresetsOf(read), wanted);
  for (const MidiPreset& preset : wanted) {
    // DescribePreset names things where the file has indices, so equal text means the cut preset
    // plays the same zones and samples even though its lists are renumbered.
    EXPECT_EQ(DescribePreset(read, preset), DescribePreset(full, preset)) << preset.bank << ":" << preset.program;
  }
  // "unused" and "spare" are left behind; the right half comes with the left.
  ASSERT_EQ(read.instruments.size(), 4u);
  ASSERT_EQ(read.samples.size(), 5u);
  std::string sampleNames;
  for (const SampleHeader& s : read.samples) sampleNames += std::string(s.name.data()) + " ";
  // The terminal "EOS" sample stays last. Each name is followed by the space the loop adds.
  EXPECT_EQ(sampleNames, "mono right left drum EOS ");
  // Each sample's points, then the 46 after it in the full font, and nothing
  // else.
  std::size_t points = 0;
  for (std::size_t i = 0; i + 1 < read.samples.size(); ++i) {
    // The cut packs its samples: the first starts at 0, and each later one starts at the previous
    // end plus 46. If "mono" ended at 100, "right" would start at 146.
    EXPECT_EQ(read.samples[i].start, points);
    points = read.samples[i].end + kPointsAfterSample;
  }
  // samplePoints holds 16-bit points as bytes, so its length is twice the point count.
  EXPECT_EQ(read.samplePoints.size(), points * 2);
  // The points after the third sample are the full font's own fill bytes, copied across.
  EXPECT_EQ(read.samplePoints.substr(read.samples[2].end * 2, kPointsAfterSample * 2),
            std::string(kPointsAfterSample * 2, '\x11'));
  // The terminal records close every list, the bags' pointing past the last zone.
  EXPECT_STREQ(read.presets.back().name.data(), "EOP");
  EXPECT_STREQ(read.instruments.back().name.data(), "EOI");
  // The generator and modulator lists still end with their terminal records, at size − 1.
  EXPECT_EQ(read.presetBags.back().generatorIndex, read.presetGenerators.size() - 1);
  EXPECT_EQ(read.instrumentBags.back().modulatorIndex, read.instrumentModulators.size() - 1);
}

TEST(SoundFontTest, ACutsTerminalRecordsNameNothingItLeftBehind) {
  SoundFont full = TinySoundFont();
  // Terminal records that name the last instrument and sample: the full
  // font has them, a font cut to preset 0:0 does not.
  full.presetGenerators.back() = {kInstrumentGenerator, 3};
  full.instrumentGenerators.back() = {kSampleGenerator, 4};
  std::string error;
  // The cut starts from a font that has been through a file, as the tool's input is.
  const auto cut = CutSoundFont(ReadBack(WriteSoundFont(full)), std::vector<MidiPreset>{{0, 0}}, error);
  ASSERT_TRUE(cut) << error;
  // The cut's written file must still read back and must hold just the one preset.
  EXPECT_EQ(PresetsOf(ReadBack(WriteSoundFont(*cut))), (std::vector<MidiPreset>{{0, 0}}));
}

TEST(SoundFontTest, ACutCopiesTheInfoAndSaysItIsCut) {
  SoundFont full = TinySoundFont();
  std::string error;
  // This cut is made before the comment is added, so it sees the full font's info as it was.
  const auto plain = CutSoundFont(full, std::vector<MidiPreset>{{0, 0}}, error);
  full.info.push_back({"ICMT", "Made by hand\0"s});
  const auto commented = CutSoundFont(full, std::vector<MidiPreset>{{0, 0}}, error);
  ASSERT_TRUE(plain && commented) << error;
  // These are the full font's three entries, copied byte for byte, plus an ICMT added by the cut.
  ASSERT_EQ(plain->info.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(plain->info[i].bytes, full.info[i].bytes);
  const std::string ours = kCutComment + "\0"s;
  EXPECT_EQ(plain->info[3].id, "ICMT");
  EXPECT_EQ(plain->info[3].bytes.substr(0, ours.size()), ours);
  // An ICMT that already exists is extended: its text without its zero, a newline, then the cut's
  // comment with its zero. "Made by hand" is 12 characters, and the newline makes 13.
  EXPECT_EQ(commented->info.back().bytes.substr(0, 13 + ours.size()), "Made by hand\n" + ours);
  // Each info chunk ends up an even number of bytes, as RIFF chunks need.
  for (const auto& font : {plain, commented}) EXPECT_EQ(font->info.back().bytes.size() % 2, 0u);
}

TEST(SoundFontTest, APresetTheFontLacksIsNamed) {
  std::string error;
  // One missing preset makes the whole cut fail, and the error gives it as bank:program.
  EXPECT_FALSE(CutSoundFont(TinySoundFont(), std::vector<MidiPreset>{{0, 0}, {0, 7}}, error));
  EXPECT_EQ(error, "the SoundFont has no preset 0:7");
}

TEST(SoundFontTest, EveryFileCutShortIsRefused) {
  const std::string bytes = WriteSoundFont(TinySoundFont());
  // Every prefix of a good file, from empty up to one byte short, must be refused with a reason,
  // so no cut-short file is read as a smaller font.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    std::string error;
    EXPECT_FALSE(ReadSoundFont(bytes.substr(0, size), error)) << size;
    EXPECT_FALSE(error.empty()) << size;
  }
}

// One damage: a label that is also the test's name, the change made to the struct, and the exact
// error the reader must give.
struct Damage {
  const char* what;
  std::function<void(SoundFont&)> damage;
  const char* error;
  // gtest prints a parameter through PrintTo, so failures show the label.
  friend void PrintTo(const Damage& d, std::ostream* out) { *out << d.what; }
};

class DamagedSoundFontTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSoundFontTest, IsRefusedWithTheReason) {
  SoundFont font = TinySoundFont();
  // The damage is made to the struct and then goes through the writer, so the reader meets it
  // inside a well-framed file.
  GetParam().damage(font);
  std::string error;
  EXPECT_FALSE(ReadSoundFont(WriteSoundFont(font), error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSoundFontTest,
    ::testing::Values(
        Damage{"preset bags backwards", [](SoundFont& f) { f.presets[1].bagIndex = 0; f.presets[0].bagIndex = 1; },
               "zones out of order or past the end of their list"},
        Damage{"terminal preset past the bags", [](SoundFont& f) { f.presets.back().bagIndex = 99; },
               "zones out of order or past the end of their list"},
        Damage{"instrument bag past the generators", [](SoundFont& f) { f.instrumentBags.back().generatorIndex = 99; },
               "zones out of order or past the end of their list"},
        Damage{"modulator index past its list", [](SoundFont& f) { f.presetBags.back().modulatorIndex = 99; },
               "zones out of order or past the end of their list"},
        Damage{"the terminal instrument named", [](SoundFont& f) { f.presetGenerators[0].amount = 4; },
               "a preset zone names an instrument that does not exist"},
        Damage{"a sample past the list", [](SoundFont& f) { f.instrumentGenerators[0].amount = 40; },
               "an instrument zone names a sample that does not exist"},
        Damage{"sample ends past the points", [](SoundFont& f) { f.samples[4].end = 100000; },
               "sample 4 lies outside the sample data"},
        Damage{"sample ends before it starts", [](SoundFont& f) { f.samples[1].end = f.samples[1].start - 1; },
               "sample 1 lies outside the sample data"},
        Damage{"link to nowhere", [](SoundFont& f) { f.samples[3].link = 5; },
               "sample 3 is linked to a sample that does not exist"},
        Damage{"no terminal sample", [](SoundFont& f) { f.samples.clear(); },
               "a preset data list is not a whole number of records ending with the terminal one"},
        Damage{"odd sample data", [](SoundFont& f) { f.samplePoints += '\1'; },
               "the sample data is not a whole number of 16-bit points"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "link to nowhere" becomes
      // link_to_nowhere.
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Damage no SoundFont struct can hold: the RIFF framing itself.
TEST(SoundFontTest, BrokenFramingIsRefusedWithTheReason) {
  const std::string good = WriteSoundFont(TinySoundFont());
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string bytes = good;
    // Only the first occurrence of `from` is replaced, so each tag searched for must be in the
    // file.
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  std::string bigger = good;
  // Byte 4 is the low byte of the RIFF size. Adding 2 makes the file claim more bytes than it has.
  bigger[4] = static_cast<char>(bigger[4] + 2);
  // The first three break the outer RIFF frame. The rest rename a top-level list, a preset-data
  // list, or the 16-bit sample chunk, which turns it into a 24-bit chunk the reader refuses.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {bigger, "not a whole RIFF file of form sfbk"},
      {replaced("sfbk", "WAVE"), "not a whole RIFF file of form sfbk"},
      {good + "junk", "not a whole RIFF file of form sfbk"},
      {replaced("pdta", "xdta"), "the INFO, sdta or pdta list is missing or cut short"},
      {replaced("ibag", "ibug"), "the preset data has no ibag list"},
      {replaced("smpl", "sm24"), "24-bit sample data is not supported"},
  };
  for (const auto& [bytes, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ReadSoundFont(bytes, error)) << expected;
    EXPECT_EQ(error, expected);
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

int RunCut(const std::string& arguments) {
  // The macro gives the tool's path. Its output is discarded, and the shell's status is returned,
  // which is zero only on success.
  return std::system((std::string(PARVEK_SFCUT) + " " + arguments + " >/dev/null 2>&1").c_str());
}

// A MIDI file playing preset 0:5 and a drum.
const std::string kTrack =
    "MThd\0\0\0\6\0\0\0\1\0\x60"
    "MTrk\0\0\0\x17\0\xC0\5\0\x90\x3C\x40\x60\x80\x3C\0\0\x99\x24\x40\x60\x89\x24\0\0\xFF\x2F\0"s;

TEST(SoundFontCutToolTest, WritesTheFontCutToTheTracksPresets) {
  TempDir dir;
  const auto full = dir.path() / "full.sf2";
  const auto track = dir.path() / "track.mid";
  const auto cut = dir.path() / "cut.sf2";
  std::ofstream(full, std::ios::binary) << WriteSoundFont(TinySoundFont());
  std::ofstream(track, std::ios::binary) << kTrack;
  // The arguments are the full font, the file to write, and then the MIDI track.
  ASSERT_EQ(RunCut(full.string() + " " + cut.string() + " " + track.string()), 0);
  // The program change on channel 1 picks 0:5, and the note on channel 10 (status 0x99) uses the
  // drum preset 128:0.
  EXPECT_EQ(PresetsOf(ReadBack(ReadFile(cut))), (std::vector<MidiPreset>{{0, 5}, {128, 0}}));
}

TEST(SoundFontCutToolTest, BadInputLeavesTheOldFileAsItWas) {
  TempDir dir;
  const auto full = dir.path() / "full.sf2";
  const auto track = dir.path() / "track.mid";
  const auto bad = dir.path() / "bad";
  const auto cut = dir.path() / "cut.sf2";
  std::ofstream(full, std::ios::binary) << WriteSoundFont(TinySoundFont());
  std::ofstream(track, std::ios::binary) << kTrack;
  std::ofstream(bad, std::ios::binary) << "RIFF";
  std::ofstream(cut, std::ios::binary) << "old";
  // The three ways to fail are a damaged font, a damaged MIDI file and a font that does not exist.
  for (const std::string& arguments :
       {bad.string() + " " + cut.string() + " " + track.string(), full.string() + " " + cut.string() + " " + bad.string(),
        (dir.path() / "none.sf2").string() + " " + cut.string() + " " + track.string()}) {
    EXPECT_NE(RunCut(arguments), 0) << arguments;
    EXPECT_EQ(ReadFile(cut), "old") << arguments;
  }
  // Only the four files written here remain, so a failed run leaves no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}

}  // namespace
}  // namespace parvek
