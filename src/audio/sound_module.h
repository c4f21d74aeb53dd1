#pragma once
// The sound output from a module of its own. SDL, SDL_mixer and the
// synthesiser bring about fifty libraries with them, whose loading would hold
// up the window by a tenth of its start: the module loads, and opens the sound
// device, on a thread of its own meanwhile; the first call waits for it.
// Without the module, or without a device, the program plays silent.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/roles/sound.h"

namespace parvek {

// What the module exports, under kCreateSoundSymbol: a new Sound role
// playing through the machine's default device (null when none could be
// made).
using CreateSound = Sound* (*)();
inline constexpr const char* kCreateSoundSymbol = "parvek_create_sound";

class SoundModule : public Sound {
 public:
  // Starts loading the first of `places` that loads.
  explicit SoundModule(std::vector<std::filesystem::path> places);
  ~SoundModule() override;
  SoundModule(const SoundModule&) = delete;
  SoundModule& operator=(const SoundModule&) = delete;

  void PlaySoundEffect(Effect effect) override { output().PlaySoundEffect(effect); }
  bool HasSoundDevice() override { return output().HasSoundDevice(); }
  bool CanPlayMusic() override { return output().CanPlayMusic(); }
  std::string_view MidiResource(int16_t id) override { return output().MidiResource(id); }
  bool OpenMusic(const std::string& path) override { return output().OpenMusic(path); }
  void PlayMusic() override { output().PlayMusic(); }
  MusicState MusicStatus() override { return output().MusicStatus(); }
  void CloseMusic() override { output().CloseMusic(); }

 private:
  Sound& output();

  std::future<Sound*> loaded_;
  std::unique_ptr<Sound> output_;  // taken from loaded_ on first use
};

// Where the module is looked for: beside the program (a build tree), then in
// the folder it is installed in.
std::vector<std::filesystem::path> SoundModulePlaces();

}  // namespace parvek
