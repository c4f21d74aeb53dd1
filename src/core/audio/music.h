// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background music: MIDI tracks 101 to 117, played one at a time from memory
// by the sound output's music player, and written to a temporary file as
// well where the data folder allows; a 100 ms timer starts the next track
// when one ends.
#include <cstdint>
#include <string>

namespace parvek {

struct Game;

// The name of the temporary music file inside the data folder.
inline constexpr const char* kMusicFileName = "Q7N30.MID";

// Writes MIDI track `id` to `path`, replacing any file there. False when the
// track does not exist or the file cannot be written whole.
bool ExtractResource(Game& g, int16_t id, const std::string& path);

// Plays track `id` from its start; whether it opened is not checked.
void StartMusic(Game& g, int16_t id);

// The music file goes in `dataDir` (a replay's game has none: it writes no
// file).
void UseMusicFolder(Game& g, const std::string& dataDir);

// Load steps with a sound device: when the music setting is on, starts a
// track drawn from all seventeen.
void StartMusicAtLoad(Game& g);

// The music timer's tick: when the track has ended, starts the next one,
// drawn from the first eight.
void PollMusic(Game& g);

// The music menu item: turns the music on or off.
void MusicCommand(Game& g);

// The music step of the window's close: stops the music and deletes the
// temporary file.
void StopMusicAtClose(Game& g);

}  // namespace parvek
