#include "audio/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/audio/sound_assets.h"
#include "audio/sound_fonts.h"
#include "harness/temp_dir.h"

namespace parvek {
namespace {

using namespace std::string_literals;

// What SDL's disk driver wrote: 16-bit stereo at 44.1 kHz.
struct Recording {
  int peak = 0;
  int64_t loudFrames = 0;  // frames above a whisper
  int64_t clipped = 0;     // samples at full scale
  int maxStep = 0;         // the largest change from one sample to the next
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
    std::ifstream in(output_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Recording r;
    int last[2] = {0, 0};
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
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
    }
    return r;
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
  SDL_Delay(400);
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
  SDL_Delay(1500);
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
    SDL_Delay(60 + 13 * i);
  }
  SDL_Delay(700);
  const Recording r = Listen();
  EXPECT_GT(r.peak, 8000);
  EXPECT_LT(r.maxStep, 4000);
}

// Headroom: the peaks of the loudest effect and of the loudest track add up
// to less than full scale, so an effect over the music does not clip. Only
// the track's first seconds are heard here; its loudest bar, later, peaks
// about twice as high, which the mixer's volumes leave room for too.
TEST_F(SdlAudioTest, TheLoudestEffectAndTheLoudestTrackTogetherStayUnderFullScale) {
  audio_->PlaySoundEffect(Effect::BigPrize);
  SDL_Delay(3000);
  const Recording effect = Listen();
  Open(SystemSoundFonts());
  const std::string midi(MidiTrackBytes(108));
  ASSERT_TRUE(audio_->OpenMusic(midi));
  audio_->PlayMusic();
  ASSERT_EQ(audio_->MusicStatus(), MusicState::Playing);
  SDL_Delay(3000);
  const Recording music = Listen();
  EXPECT_GT(music.peak, 2000);
  EXPECT_LT(effect.peak + music.peak, 32767) << effect.peak << " + " << music.peak;
}

TEST_F(SdlAudioTest, WithoutASoundFontTheMusicIsUnavailableAndEffectsStillPlay) {
  const std::string midi(MidiTrackBytes(113));
  const std::vector<std::string> noFonts[] = {{}, {(temp_.path() / "missing.sf2").string()}};
  for (const std::vector<std::string>& fonts : noFonts) {
    Open(fonts);
    EXPECT_FALSE(audio_->CanPlayMusic());
    EXPECT_FALSE(audio_->OpenMusic(midi));
    audio_->PlayMusic();
    EXPECT_EQ(audio_->MusicStatus(), MusicState::None);
  }
  audio_->PlaySoundEffect(Effect::Match);
  SDL_Delay(400);
  EXPECT_GT(Listen().loudFrames, 2000);
}

TEST_F(SdlAudioTest, UnknownEffectsPlayNothing) {
  audio_->PlaySoundEffect(static_cast<Effect>(999));
  SDL_Delay(200);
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
  SDL_Delay(2500);
  audio_->CloseMusic();
  EXPECT_EQ(audio_->MusicStatus(), MusicState::None);

  const Recording r = Listen();
  EXPECT_GT(r.peak, 2000);
  EXPECT_GT(r.loudFrames, 44100 / 2);
  EXPECT_EQ(r.clipped, 0);
}

TEST_F(SdlAudioTest, ATrackIsStoppedOnceItsOwnLengthHasPlayed) {
  // One short note and the end 0.3 s in, at 120 bpm and 96 ticks a quarter.
  const std::string track = "\x00\xC0\x00\x00\x90\x3C\x60\x39\x80\x3C\x00\x00\xFF\x2F\x00"s;
  const std::string midi(OneTrackMidi(track));
  ASSERT_TRUE(audio_->OpenMusic(midi));
  audio_->PlayMusic();
  ASSERT_EQ(audio_->MusicStatus(), MusicState::Playing);
  SDL_Delay(600);
  EXPECT_EQ(audio_->MusicStatus(), MusicState::Stopped);
}

// A track loads on a thread of its own: closing it, or opening the next,
// while it loads or just after it has started leaves one track at most.
TEST_F(SdlAudioTest, TracksClosedWhileTheyLoadLeaveNothingPlaying) {
  const std::string midi(MidiTrackBytes(113));
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(audio_->OpenMusic(midi));
    if (i % 2) audio_->PlayMusic();
    audio_->CloseMusic();
    EXPECT_EQ(audio_->MusicStatus(), MusicState::None);
  }
  // A track started as its load ends sounds for a moment before it is
  // halted; one left playing would fill most of this time.
  SDL_Delay(800);
  EXPECT_LT(Listen().loudFrames, 44100 / 10);
}

// The SoundFont loads once, with the first track: every later track sounds
// from its first moments. Were the font loaded again for each track, each of
// these would be closed about as soon as its load had ended, and nearly
// nothing would be heard.
TEST_F(SdlAudioTest, EveryTrackAfterTheFirstStartsAtOnce) {
  // Half a second without a note, to have the SoundFont loaded.
  const std::string silence = "\x00\xC0\x00\x81\x40\xFF\x2F\x00"s;
  const std::string silent(OneTrackMidi(silence));
  ASSERT_TRUE(audio_->OpenMusic(silent));
  audio_->PlayMusic();
  SDL_Delay(1500);
  audio_->CloseMusic();

  const std::string midi(MidiTrackBytes(108));
  constexpr int kTracks = 10;
  constexpr int kTrackMs = 60;
  for (int i = 0; i < kTracks; ++i) {
    ASSERT_TRUE(audio_->OpenMusic(midi));
    audio_->PlayMusic();
    SDL_Delay(kTrackMs);
    audio_->CloseMusic();
  }
  // Each track is heard for about 50 ms of its 60; reloading the font, for
  // nearly none of it.
  EXPECT_GT(Listen().loudFrames, kTracks * kTrackMs * 44100 / 1000 / 3);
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
