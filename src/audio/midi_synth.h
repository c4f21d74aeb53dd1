// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One FluidSynth synthesiser for the program's life, heard through SDL_mixer's
// music hook under the effects. Its SoundFont loads once, on a thread of its
// own that the first Load starts (with the music off it never loads), so
// only the first track waits for it and every later one starts at once.
#include <SDL_thread.h>
#include <fluidsynth.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace parvek {

class MidiSynth {
 public:
  enum class State { Loading, Failed, Silent, Sounding };

  // The mixer must be open with 16-bit stereo output at `rate`; `gain` is
  // FluidSynth's master gain.
  MidiSynth(std::string soundFont, int rate, float gain);
  // Waits for a SoundFont load under way.
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Starts loading the SoundFont; later calls do nothing.
  void Load();
  // Plays the MIDI file `midi` from its start, in place of whatever plays:
  // at once when the SoundFont has loaded, else as soon as it has.
  void Play(std::string_view midi);
  // Ends the track and silences every voice; forgets a track waiting for
  // the load, without waiting for it.
  void Stop();
  // Silent once the track has ended and its last notes have rung out;
  // Failed when the SoundFont could not be loaded.
  State Status() const;

 private:
  // Runs on loader_, an SDL thread: SDL frees what it keeps for a thread
  // (its error text) only for its own threads.
  static int LoadSoundFont(void* synth);
  // Both with mutex_ held.
  void StartPlayer(std::string_view midi);
  void StopPlayer();
  // SDL_mixer's music hook, on the audio thread: `synth` is the loaded
  // fluid_synth_t.
  static void Render(void* synth, Uint8* stream, int bytes);

  enum class Font { NotAsked, Loading, Loaded, Failed };

  const std::string soundFont_;
  const int rate_;
  const float gain_;
  SDL_Thread* loader_ = nullptr;

  mutable std::mutex mutex_;  // guards what follows
  Font font_ = Font::NotAsked;
  std::optional<std::string> waiting_;  // the track asked for while the SoundFont loads
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;    // set by the loader
  fluid_player_t* player_ = nullptr;  // the track playing
};

}  // namespace parvek
