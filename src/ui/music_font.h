// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SoundFonts the music may play with, best first: the game's own, cut at
// build time to the presets its tracks play (a fraction of a full General
// MIDI font's memory), then the system's full ones, found as they always
// were when the game's own is missing.
#include <QString>
#include <string>
#include <vector>

namespace parvek {

inline constexpr char kMusicFontFileName[] = "music.sf2";

// The game's own SoundFont beside the program or in the installed data
// folder, when either holds it, before `systemFonts`.
std::vector<std::string> MusicSoundFonts(const QString& programDir, const QString& installedDir,
                                         const std::vector<std::string>& systemFonts);

// The same for this program's folder and its installed data folder.
std::vector<std::string> MusicSoundFonts(const std::vector<std::string>& systemFonts);

}  // namespace parvek
