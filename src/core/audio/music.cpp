// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/audio/music.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "core/audio/flip_setting.h"
#include "core/game.h"
#include "core/support/file_bytes.h"

namespace parvek {
namespace {

constexpr int16_t kFirstTrack = 101;
constexpr int kAllTracks = 17;
// After a track ends the next one comes from the first eight only.
constexpr int kRotationTracks = 8;

int16_t DrawTrack(Game& g, int count) {
  const int drawn = static_cast<int>(g.random.NextRandom() * static_cast<float>(count));
  return static_cast<int16_t>(kFirstTrack + std::clamp(drawn, 0, count - 1));
}

void CloseMusic(Game& g) { g.music.CloseMusic(); }

void DeleteMusicFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

void SetMusicTimer(Game& g, bool enabled) {
  g.audio.musicTimerEnabled = enabled;
  g.musicTimer.SetMusicTimer(enabled);
}

// Writes the track over the music file where the folder allows, and plays it
// from memory whether or not the file could be written. False when the
// program carries no such track.
bool PlayTrack(Game& g, int16_t id) {
  ExtractResource(g, id, g.audio.musicFilePath);
  if (g.tracks.MidiResource(id).empty()) return false;
  StartMusic(g, id);
  return true;
}

// Draws a track and plays it.
void PlayNewTrack(Game& g, int count) {
  g.audio.musicTrackId = DrawTrack(g, count);
  DeleteMusicFile(g.audio.musicFilePath);
  PlayTrack(g, g.audio.musicTrackId);
}

}  // namespace

bool ExtractResource(Game& g, int16_t id, const std::string& path) {
  const std::string_view bytes = g.tracks.MidiResource(id);
  return !bytes.empty() && !ReplaceFileBytes(path, bytes);
}

void StartMusic(Game& g, int16_t id) {
  CloseMusic(g);
  g.music.OpenMusic(g.tracks.MidiResource(id));
  g.music.PlayMusic();
}

void UseMusicFolder(Game& g, const std::string& dataDir) { g.audio.musicFilePath = dataDir + "/" + kMusicFileName; }

void StartMusicAtLoad(Game& g) {
  if (!g.settings.music) return;
  g.random.Reseed();
  g.audio.musicTrackId = DrawTrack(g, kAllTracks);
  // Without the track the music is off in memory; the file keeps the choice.
  if (!PlayTrack(g, g.audio.musicTrackId)) {
    g.settings.music = false;
    return;
  }
  SetMusicTimer(g, true);
}

void PollMusic(Game& g) {
  // A tick already queued when the timer was stopped is ignored.
  if (!g.audio.musicTimerEnabled) return;
  if (g.music.MusicStatus() != MusicState::Stopped) return;
  CloseMusic(g);
  PlayNewTrack(g, kRotationTracks);
}

void MusicCommand(Game& g) {
  // The item is disabled for the whole run when music cannot play.
  if (!g.audio.musicAvailable) return;
  FlipSwitch(g, &Settings::music, "Music");
  if (g.settings.music) {
    CloseMusic(g);
    PlayNewTrack(g, kAllTracks);
    SetMusicTimer(g, true);
  } else {
    SetMusicTimer(g, false);
    CloseMusic(g);
  }
}

void StopMusicAtClose(Game& g) {
  if (!g.audio.musicAvailable) return;
  if (g.audio.musicTimerEnabled) {
    SetMusicTimer(g, false);
    CloseMusic(g);
  }
  DeleteMusicFile(g.audio.musicFilePath);
}

}  // namespace parvek
