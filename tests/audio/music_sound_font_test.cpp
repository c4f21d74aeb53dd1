// SPDX-License-Identifier: GPL-3.0-or-later
// The SoundFont the build cuts for the music, against the system's full one
// it is cut from: it holds exactly the presets the tracks play, and FluidSynth
// plays the tracks from it to the sample as from the full one. On CI as root
// the system's font is installed and the build has cut it: a missing one
// fails these tests instead of skipping them.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/audio/sound_assets.h"
#include "audio/preset_description.h"
#include "support/needed_parts.h"
#include "tools/soundfont/sound_font_cut.h"

namespace parvek {
namespace {

using namespace soundfont;

// The system's font, and the build's cut of it.
#define NEED_FILE(path) \
  PARVEK_NEED(std::filesystem::is_regular_file(path), std::string("missing ") + (path) + " (timgm6mb-soundfont)")

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

SoundFont Read(const std::string& path) {
  std::string error;
  const auto font = ReadSoundFont(ReadFile(path), error);
  EXPECT_TRUE(font) << path << ": " << error;
  return font.value_or(SoundFont());
}

std::set<MidiPreset> TracksPresets() {
  std::set<MidiPreset> presets;
  for (int16_t id : MidiTrackIds()) {
    const auto summary = ReadMidiSummary(MidiTrackBytes(id));
    EXPECT_TRUE(summary) << id;
    if (summary) presets.insert(summary->presets.begin(), summary->presets.end());
  }
  return presets;
}

TEST(MusicSoundFontTest, HoldsExactlyThePresetsTheTracksPlayAsTheFullFontHasThem) {
  NEED_FILE(PARVEK_GM_SOUNDFONT);
  NEED_FILE(PARVEK_MUSIC_FONT);
  const SoundFont full = Read(PARVEK_GM_SOUNDFONT);
  const SoundFont cut = Read(PARVEK_MUSIC_FONT);
  std::set<MidiPreset> held;
  for (std::size_t i = 0; i + 1 < cut.presets.size(); ++i) held.insert({cut.presets[i].bank, cut.presets[i].program});
  const std::set<MidiPreset> played = TracksPresets();
  EXPECT_EQ(held, played);
  EXPECT_EQ(cut.presets.size() - 1, played.size());  // each once
  // The drum kit and more than one melodic instrument: the tracks are not
  // reduced to one preset by a reader that misses program changes.
  EXPECT_TRUE(played.contains(MidiPreset{128, 0}));
  EXPECT_GT(played.size(), 4u);
  for (const MidiPreset& preset : played) {
    // Not EXPECT_EQ: a difference would print megabytes of sample points.
    EXPECT_TRUE(DescribePreset(cut, preset) == DescribePreset(full, preset)) << preset.bank << ":" << preset.program;
  }
}

// One synthesiser as the game sets it up, the player driven by the samples
// written rather than by a clock, so that two runs render the same.
class OfflineSynth {
 public:
  OfflineSynth(const std::string& font, std::string_view midi) {
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    fluid_settings_setnum(settings_, "synth.sample-rate", 44100);
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = new_fluid_synth(settings_);
    loaded_ = fluid_synth_sfload(synth_, font.c_str(), 1) != FLUID_FAILED;
    player_ = new_fluid_player(synth_);
    loaded_ = loaded_ && fluid_player_add_mem(player_, midi.data(), midi.size()) == FLUID_OK &&
              fluid_player_play(player_) == FLUID_OK;
  }
  ~OfflineSynth() {
    delete_fluid_player(player_);
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }
  OfflineSynth(const OfflineSynth&) = delete;
  OfflineSynth& operator=(const OfflineSynth&) = delete;

  bool loaded() const { return loaded_; }
  bool playing() { return fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING; }
  // The next `frames` frames, left and right interleaved.
  std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    fluid_synth_write_float(synth_, frames, out.data(), 0, 2, out.data(), 1, 2);
    return out;
  }

 private:
  fluid_settings_t* settings_ = new_fluid_settings();
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  bool loaded_ = false;
};

// The track after the first that plays the most presets.
int16_t RichestTrack() {
  int16_t richest = 0;
  std::size_t most = 0;
  for (int16_t id : MidiTrackIds().subspan(1)) {
    const std::size_t count = ReadMidiSummary(MidiTrackBytes(id))->presets.size();
    if (count > most) {
      richest = id;
      most = count;
    }
  }
  return richest;
}

TEST(MusicSoundFontTest, TwoTracksSoundTheSameToTheSampleAsWithTheFullFont) {
  NEED_FILE(PARVEK_GM_SOUNDFONT);
  NEED_FILE(PARVEK_MUSIC_FONT);
  // The title's track, and the one with the most presets.
  for (int16_t id : {MidiTrackIds().front(), RichestTrack()}) {
    SCOPED_TRACE(id);
    const std::string_view midi = MidiTrackBytes(id);
    OfflineSynth full(PARVEK_GM_SOUNDFONT, midi);
    OfflineSynth cut(PARVEK_MUSIC_FONT, midi);
    ASSERT_TRUE(full.loaded() && cut.loaded());
    constexpr int kBlock = 4096;
    int64_t frame = 0;
    double loudest = 0;
    // Until the player has ended and the last notes have rung a while.
    for (int tail = 0; tail < 100; tail += !full.playing()) {
      const std::vector<float> heard = full.Render(kBlock);
      const std::vector<float> cutHeard = cut.Render(kBlock);
      for (std::size_t i = 0; i < heard.size(); ++i) {
        loudest = std::max(loudest, static_cast<double>(std::abs(heard[i])));
        if (heard[i] != cutHeard[i]) FAIL() << "frame " << frame + static_cast<int64_t>(i / 2) << " differs";
      }
      frame += kBlock;
      ASSERT_EQ(full.playing(), cut.playing()) << "frame " << frame;
    }
    EXPECT_GT(loudest, 0.05);  // the track was heard, not silence against silence
    EXPECT_GT(frame, 60 * 44100);
  }
}

}  // namespace
}  // namespace parvek
