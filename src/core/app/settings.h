// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: a sectioned key=value text file in CP950, read once at
// start-up and written key by key whenever a value changes. Names and values
// are UTF-8 here and CP950 in the file.
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "core/app/language.h"

namespace parvek {

struct Game;

// Where the settings live: the section is the program's base name.
struct SettingsFile {
  std::string section = "TesmoV3.0";
  std::string path;
};

// The settings held in memory. The two switches are the one truth of music
// and sound effects: the menu's check marks show them and the file keeps them
// as 1 or 0. They stay off until the file is read, so nothing sounds before
// the sound output has been asked for.
struct Settings {
  int16_t advance = 0;
  // Shows the hidden test items; off unless the file says 1.
  bool testMode = false;
  int16_t playCount = 0;
  bool music = false;
  bool sound = false;
  // The online leaderboard's server, set in its dialog: a key of our own,
  // which older settings files lack (empty: none).
  std::string leaderboardUrl;
  // The language chosen in the menu, a key of our own as well; none (missing
  // or unknown) follows the desktop.
  std::optional<Language> language;
};

inline constexpr const char* kLeaderboardUrlKey = "LeaderboardUrl";
inline constexpr const char* kLanguageKey = "Language";

// At most 510 bytes of the stored value, cut before a character that would not
// fit whole; the empty text when the file, section or key is missing. Section
// and key names compare without regard to ASCII case.
std::string ReadSetting(const std::string& section, const std::string& key, const std::string& file);
// Creates the file, section or key as needed; replaces an existing value. The
// file is rewritten through a temporary file, so a failed write leaves the old
// file whole. Returns why the write failed; no error when it worked.
std::error_code WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                             const std::string& file);
// Writes one key of the program's settings file; a failure is told to the
// player (SaveFailed) and the value in memory keeps the change.
void StoreSetting(Game& g, const std::string& key, const std::string& value);

// The number under `key`, rounded halves to even; `fallback` when it is
// missing, not a number, or out of the 16-bit range.
int16_t ReadNumberSetting(const SettingsFile& file, const std::string& key, int16_t fallback);
// A switch is on when its number is 1.
void StoreSwitch(Game& g, const std::string& key, bool on);

// Reads the fifteen keys into the player profiles and `settings`, with their
// defaults, and then the leaderboard's server.
void LoadSettings(Game& g);
// Counts one more game started and writes the count.
void CountPlay(Game& g);
// Keeps the online leaderboard's server the player set, and writes it.
void SetLeaderboardServer(Game& g, const std::string& address);
// Keeps the language the player chose, and writes it.
void SetLanguage(Game& g, Language language);

}  // namespace parvek
