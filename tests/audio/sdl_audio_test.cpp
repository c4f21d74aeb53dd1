// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/audio/sound_assets.h"
#include "audio/midi_from_tick.h"
#include "audio/sound_fonts.h"
#include "harness/temp_dir.h"

namespace parvek {
namespace {

using namespace std::string_literals;

constexpr int kBytesPerFrame = 4;
constexpr int kFramesPerMs = 44100 / 1000;
// Every wait's deadline, generous for a loaded machine: the SoundFont loads
// on a thread of low priority, which a busy machine starves for seconds.
constexpr uint64_t kDeadlineMs = 60000;

// What SDL's disk driver wrote: 16-bit stereo at 44.1 kHz.
struct Recording {
  int peak = 0;
  int64_t loudFrames = 0;   // frames above a whisper
  int64_t clipped = 0;      // samples at full scale
  int maxStep = 0;          // the largest change from one sample to the next
  int64_t firstSound = -1;  // the first frame that is not silence
};

Recording Measure(const std::string& bytes) {
  Recording r;
  int last[2] = {0, 0};
  for (std::size_t i = 0; i + 3 < bytes.size(); i += kBytesPerFrame) {
    int frameLoudest = 0;
    for (int side = 0; side < 2; ++side) {
      const std::size_t k = i + 2 * side;
      const int sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[k]) | static_cast<uint8_t>(bytes[k + 1]) << 8);
      frameLoudest = std::max(frameLoudest, std::abs(sample));
      r.clipped += sample >= 32767 || sample <= -32768;
      r.maxStep = std::max(r.maxStep, std::abs(sample - last[side]));
      last[side] = sample;
    }
    r.peak = std::max(r.peak, frameLoudest);
    r.loudFrames += frameLoudest > 1000;
    if (r.firstSound < 0 && frameLoudest > 0) r.firstSound = static_cast<int64_t>(i / kBytesPerFrame);
  }
  return r;
}

// Polls `done` until it holds or the deadline passes.
bool WaitFor(const std::function<bool()>& done) {
  const uint64_t deadline = SDL_GetTicks64() + kDeadlineMs;
  while (!done()) {
    if (SDL_GetTicks64() > deadline) return false;
    SDL_Delay(5);
  }
  return true;
}

// True while the synthesiser's SoundFont loader thread runs.
bool SoundFontLoading() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    // Thread names are cut to 15 characters.
    if (std::getline(comm, name) && name == "parvek-soundfon") return true;
  }
  return false;
}

// Watches for the SoundFont loader thread to start and to end. The thread
// takes its name only once it runs, which on a busy machine can be a while
// after it was made: it is watched for from before the first track opens.
class SoundFontLoadWatch {
 public:
  SoundFontLoadWatch() : watcher_([this] { Watch(); }) {}
  ~SoundFontLoadWatch() {
    stop_ = true;
    watcher_.join();
  }
  SoundFontLoadWatch(const SoundFontLoadWatch&) = delete;
  SoundFontLoadWatch& operator=(const SoundFontLoadWatch&) = delete;

  // Waits until the SoundFont has loaded (or failed to).
  bool WaitUntilLoaded() const {
    return WaitFor([this] { return loaded_.load(); });
  }

 private:
  void Watch() {
    bool seen = false;
    while (!stop_ && !loaded_) {
      const bool running = SoundFontLoading();
      seen = seen || running;
      loaded_ = seen && !running;
      SDL_Delay(1);
    }
  }

  std::atomic<bool> stop_ = false;
  std::atomic<bool> loaded_ = false;
  std::thread watcher_;
};

// Every test runs on SDL's disk driver, which writes what it plays to a file
// in real time, so that tests can hear it.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = (temp_.path() / "out.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    Open(SystemSoundFonts());
  }

  // Opens the device again, recording from the start, with these fonts.
  void Open(std::span<const std::string> soundFonts) {
    audio_.reset();
    audio_ = std::make_unique<SdlAudio>(soundFonts);
    ASSERT_TRUE(audio_->HasSoundDevice());
  }

  // Closes the device so that the file holds everything played.
  Recording Listen() {
    audio_.reset();
    return Peek();
  }

  // What the driver has written so far, the device left open.
  Recording Peek() const {
    std::ifstream in(output_, std::ios::binary);
    return Measure({std::istreambuf_iterator<char>(in), {}});
  }

  int64_t FramesWritten() const {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(output_, error);
    return error ? 0 : static_cast<int64_t>(bytes / kBytesPerFrame);
  }

  // Waits until the driver has written up to `frame`. The driver keeps to
  // real time only while its thread is served, so durations of sound are
  // counted in what it wrote.
  void RecordUntil(int64_t frame) {
    EXPECT_TRUE(WaitFor([&] { return FramesWritten() >= frame; })) << FramesWritten() << " of " << frame;
  }
  void Record(int ms) { RecordUntil(FramesWritten() + static_cast<int64_t>(ms) * kFramesPerMs); }

  std::string WriteFile(const std::string& name, std::string_view bytes) {
    const std::string path = (temp_.path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A MIDI file of one short track (under 128 bytes), 96 ticks a quarter.
  static std::string OneTrackMidi(const std::string& track) {
    return "MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60"s + "MTrk\x00\x00\x00"s + static_cast<char>(track.size()) +
           track;
  }

  TempDir temp_;
  std::string output_;
  std::unique_ptr<SdlAudio> audio_;
};

TEST_F(SdlAudioTest, AnEffectPlaysFromMemory) {
  audio_->PlaySoundEffect(Effect::Match);
  Record(400);
  const Recording r = Listen();
  EXPECT_GT(r.peak, 8000);
  EXPECT_GT(r.loudFrames, 2000);
  EXPECT_EQ(r.clipped, 0);
}

TEST_F(SdlAudioTest, ANewEffectCutsOffThePlayingOne) {
  // The fanfare alone would sound for 2.7 s; cut at once, nearly nothing of it
  // is left.
  audio_->PlaySoundEffect(Effect::GrandFanfare);
  audio_->PlaySoundEffect(Effect::FirstChoice);
  Record(1500);
  const Recording r = Listen();
  EXPECT_GT(r.loudFrames, 0);
  EXPECT_LT(r.loudFrames, 44100 / 2);
}

// A low stroke cut off again and again by the next one, each time at
// another point of its waveform. Played alone it never moves by more than
// about 1,500 from one sample to the next; stopped dead it would drop from
// where it stood to silence (up to 13,000 here): a click.
TEST_F(SdlAudioTest, ACutOffEffectFadesOutWithoutAJump) {
  for (int i = 0; i < 8; ++i) {
    audio_->PlaySoundEffect(Effect::LowStroke);
    Record(60 + 13 * i);
  }
  Record(700);
  const Recording r = Listen();
  EXPECT_GT(r.peak, 8000);
  EXPECT_LT(r.maxStep, 4000);
}

// Headroom: the loudest effect over the loudest bar of the loudest track,
// mixed for real, stays under full scale. Rendered whole, track 108 is the
// loudest and peaks 0.19 s into its 22nd bar (of four beats of 480 ticks);
// the fanfare's own peak is 2.27 s into it. The track is heard from the bar
// before, and the fanfare is started so that the two peaks meet.
TEST_F(SdlAudioTest, TheLoudestEffectOverTheLoudestBarOfTheLoudestTrackStaysUnderFullScale) {
  constexpr uint32_t kTicksPerBar = 4 * 480;
  constexpr int kTrackPeakMs = 3880;  // from the start of the 21st bar, at 65 beats a minute
  constexpr int kEffectPeakMs = 2266;
  const std::string midi = MidiFromTick(MidiTrackBytes(108), 20 * kTicksPerBar);
  ASSERT_TRUE(audio_->OpenMusic(midi));
  audio_->PlayMusic();
  ASSERT_TRUE(WaitFor([&] { return Peek().firstSound >= 0; }));
  const int64_t musicStart = Peek().firstSound;
  RecordUntil(musicStart + static_cast<int64_t>(kTrackPeakMs - kEffectPeakMs) * kFramesPerMs);
  audio_->PlaySoundEffect(Effect::BigPrize);
  Record(3000);
  const Recording r = Listen();
  EXPECT_EQ(r.clipped, 0);
  // The fanfare alone peaks at about 17,600, the bar alone at about 12,900.
  EXPECT_GT(r.peak, 20000);
  RecordProperty("peak", r.peak);
}

TEST_F(SdlAudioTest, WithoutASoundFontTheMusicIsUnavailableAndEffectsStillPlay) {
  const std::string midi(MidiTrackBytes(113));
  // A SoundFont cut short, and a file of another kind.
  const std::string damaged = WriteFile("damaged.sf2", "RIFF\x00\x00\x10\x00sfbkLIST"s);
  const std::string foreign = WriteFile("foreign.sf2", "not a SoundFont");
  const std::vector<std::string> noFonts[] = {
      {}, {(temp_.path() / "missing.sf2").string()}, {damaged}, {foreign, damaged}};
  for (const std::vector<std::string>& fonts : noFonts) {
    Open(fonts);
    EXPECT_FALSE(audio_->CanPlayMusic());
    EXPECT_FALSE(audio_->OpenMusic(midi));
    audio_->PlayMusic();
    EXPECT_EQ(audio_->MusicStatus(), MusicState::None);
  }
  audio_->PlaySoundEffect(Effect::Match);
  Record(400);
  EXPECT_GT(Listen().loudFrames, 2000);
}

TEST_F(SdlAudioTest, UnknownEffectsPlayNothing) {
  audio_->PlaySoundEffect(static_cast<Effect>(999));
  Record(200);
  EXPECT_EQ(Listen().loudFrames, 0);
}

TEST_F(SdlAudioTest, TheMusicPlayerOpensPlaysAnswersAndCloses) {
  const std::string midi(MidiTrackBytes(113));
  EXPECT_EQ(audio_->MusicStatus(), MusicState::None);
  audio_->CloseMusic();
  EXPECT_EQ(audio_->MusicStatus(), MusicState::None);

  EXPECT_TRUE(audio_->OpenMusic(midi));
  EXPECT_EQ(audio_->MusicStatus(), MusicState::Stopped);
  EXPECT_FALSE(audio_->OpenMusic(midi));

  audio_->PlayMusic();
  EXPECT_EQ(audio_->MusicStatus(), MusicState::Playing);
  EXPECT_TRUE(WaitFor([&] { return Peek().loudFrames > 44100 / 2; }));
  audio_->CloseMusic();
  EXPECT_EQ(audio_->MusicStatus(), MusicState::None);

  const Recording r = Listen();
  EXPECT_GT(r.peak, 2000);
  EXPECT_GT(r.loudFrames, 44100 / 2);
  EXPECT_EQ(r.clipped, 0);
}

TEST_F(SdlAudioTest, ATrackIsStoppedOnceItsOwnLengthHasPlayed) {
  // One short note and the end 57 ticks in, at 120 bpm and 96 ticks a quarter.
  const std::string track = "\x00\xC0\x00\x00\x90\x3C\x60\x39\x80\x3C\x00\x00\xFF\x2F\x00"s;
  const std::string midi(OneTrackMidi(track));
  ASSERT_TRUE(audio_->OpenMusic(midi));
  const uint64_t playedAt = SDL_GetTicks64();
  audio_->PlayMusic();
  ASSERT_EQ(audio_->MusicStatus(), MusicState::Playing);
  ASSERT_TRUE(WaitFor([&] { return audio_->MusicStatus() != MusicState::Playing; }));
  const uint64_t stoppedAfter = SDL_GetTicks64() - playedAt;
  EXPECT_EQ(audio_->MusicStatus(), MusicState::Stopped);
  // Its notes ring out for seconds after that. The end is 57 ticks in:
  // 0.297 s.
  EXPECT_GE(stoppedAfter, 297U);
  EXPECT_LT(stoppedAfter, 2500U);
}

// A track loads on a thread of its own: closing it, or opening the next,
// while it loads or just after it has started leaves one track at most.
TEST_F(SdlAudioTest, TracksClosedWhileTheyLoadLeaveNothingPlaying) {
  const std::string midi(MidiTrackBytes(113));
  const SoundFontLoadWatch load;
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(audio_->OpenMusic(midi));
    if (i % 2) audio_->PlayMusic();
    audio_->CloseMusic();
    EXPECT_EQ(audio_->MusicStatus(), MusicState::None);
  }
  // A track started as its load ends sounds for a moment before it is
  // halted; one left playing would fill most of this time.
  EXPECT_TRUE(load.WaitUntilLoaded());
  Record(800);
  EXPECT_LT(Listen().loudFrames, 44100 / 10);
}

// The SoundFont loads once, with the first track: every later track sounds
// from its first moments. Were the font loaded again for each track, each of
// these would be closed about as soon as its load had ended, and nearly
// nothing would be heard.
TEST_F(SdlAudioTest, EveryTrackAfterTheFirstStartsAtOnce) {
  // The first track, until it is heard: the SoundFont has loaded.
  const std::string midi(MidiTrackBytes(108));
  ASSERT_TRUE(audio_->OpenMusic(midi));
  audio_->PlayMusic();
  ASSERT_TRUE(WaitFor([&] { return Peek().loudFrames > 0; }));
  audio_->CloseMusic();
  const int64_t heardBefore = Peek().loudFrames;

  constexpr int kTracks = 10;
  constexpr int kTrackMs = 60;
  for (int i = 0; i < kTracks; ++i) {
    ASSERT_TRUE(audio_->OpenMusic(midi));
    audio_->PlayMusic();
    Record(kTrackMs);
    audio_->CloseMusic();
  }
  // Each track is heard for about 50 ms of its 60; reloading the font, for
  // nearly none of it.
  EXPECT_GT(Listen().loudFrames - heardBefore, kTracks * kTrackMs * kFramesPerMs / 3);
}

TEST_F(SdlAudioTest, OpenRefusesWhatIsNoMidiFile) {
  const std::string cases[] = {std::string(EffectBytes(203)), ""};
  for (const std::string& bytes : cases) EXPECT_FALSE(audio_->OpenMusic(bytes)) << bytes.size();
  audio_->PlayMusic();
  EXPECT_EQ(audio_->MusicStatus(), MusicState::None);
}

TEST(SdlAudioWithoutDeviceTest, EverythingIsAbsentAndQuiet) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio(SystemSoundFonts());
  EXPECT_FALSE(audio.HasSoundDevice());
  EXPECT_FALSE(audio.CanPlayMusic());
  audio.PlaySoundEffect(Effect::Match);
  EXPECT_FALSE(audio.OpenMusic(MidiTrackBytes(101)));
  audio.PlayMusic();
  EXPECT_EQ(audio.MusicStatus(), MusicState::None);
  EXPECT_FALSE(audio.MidiResource(101).empty());
}

}  // namespace
}  // namespace parvek
