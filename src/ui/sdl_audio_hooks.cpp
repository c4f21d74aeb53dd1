/*
 * Builds the window's AudioHooks from one SdlAudio. Each hook is a lambda that captures `audio` by
 * reference and forwards its call unchanged to the matching SdlAudio method.
 */
#include "sdl_audio_hooks.h"

namespace parvek {

AudioHooks SdlAudioHooks(SdlAudio& audio) {
  AudioHooks hooks;
  hooks.hasSoundDevice = [&audio] { return audio.HasSoundDevice(); };
  hooks.canPlayMusic = [&audio] { return audio.HasMusic(); };
  hooks.playEffect = [&audio](SoundId id) { audio.PlaySoundEffect(id); };
  hooks.midiResource = [&audio](int16_t id) { return audio.MidiResource(id); };
  hooks.mediaCommand = [&audio](const std::string& command) { return audio.MediaCommand(command); };
  return hooks;
}

}  // namespace parvek
