// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/app/save_failure.h"
#include "core/app/settings_file.h"
#include "core/game.h"
#include "core/support/cp950.h"
#include "core/support/file_bytes.h"
#include "core/support/rounding.h"

namespace parvek {
namespace {

// A reader's buffer of 511 bytes, one of them for the closing NUL.
constexpr std::size_t kValueLimit = 510;

// One text key of the file: `player` picks which player's record and `field` which string in it,
// so LoadSettings fills both players from one table; `fallback` stands in for an empty value.
struct TextSetting {
  const char* key;
  ScoreRecord PlayState::*player;
  std::string ScoreRecord::*field;
  const char* fallback;
};

// Ten keys, five for each player; the second player's keys end in 2.
constexpr TextSetting kTextSettings[] = {
    {"UserName", &PlayState::player1, &ScoreRecord::name, "Player"},
    {"UserType", &PlayState::player1, &ScoreRecord::gender, kNoChoiceWord},
    {"UserAge", &PlayState::player1, &ScoreRecord::ageCode, "0"},
    {"UserEmail", &PlayState::player1, &ScoreRecord::email, ""},
    {"UserMemo", &PlayState::player1, &ScoreRecord::memo, ""},
    {"UserName2", &PlayState::player2, &ScoreRecord::name, "Player2"},
    {"UserType2", &PlayState::player2, &ScoreRecord::gender, kNoChoiceWord},
    {"UserAge2", &PlayState::player2, &ScoreRecord::ageCode, "0"},
    {"UserEmail2", &PlayState::player2, &ScoreRecord::email, ""},
    {"UserMemo2", &PlayState::player2, &ScoreRecord::memo, ""},
};

// The defaults of the numbers are those of a fresh Settings.
struct NumberSetting {
  const char* key;
  int16_t Settings::*field;
};

constexpr NumberSetting kNumberSettings[] = {
    {"Advance", &Settings::advance},
    {"PlayCount", &Settings::playCount},
};

// The switches are numbers in the file: on when the number is 1.
constexpr int16_t kSwitchOn = 1;
constexpr int16_t kSwitchOff = 0;

// The fallback is a file number, not a bool, so it goes through the same test against kSwitchOn as
// a value read from the file.
struct SwitchSetting {
  const char* key;
  bool Settings::*field;
  int16_t fallback;
};

constexpr SwitchSetting kSwitchSettings[] = {
    {"Test", &Settings::testMode, kSwitchOff},
    {"Music", &Settings::music, kSwitchOn},
    {"Sound", &Settings::sound, kSwitchOn},
};

// A number out of the 16-bit range counts as no number at all.
std::optional<int16_t> ReadNumber(std::string_view text) {
  // A text that does not parse and a rounded value past the 16-bit range both give nothing, so the
  // caller's fallback applies: "40000" yields nothing.
  const auto value = ParseDecimal(text);
  return value ? RoundToInt16Checked(*value) : std::nullopt;
}

}  // namespace

std::string ReadSetting(const std::string& section, const std::string& key, const std::string& file) {
  const auto bytes = ReadFileBytes(file);
  // A file that cannot be read gives the empty text, the same as a missing key.
  if (!bytes) return {};
  const ProfileText profile = ParseProfile(*bytes);
  const std::string value = ProfileValue(profile, Utf8ToCp950(section), Utf8ToCp950(key));
  // The cut is made on the CP950 bytes, so the 510-byte limit counts file bytes; the UTF-8 text
  // returned may be longer.
  return Cp950ToUtf8(CutValue(value, kValueLimit));
}

std::error_code WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                             const std::string& file) {
  // A file that exists but cannot be read is left alone rather than replaced
  // by one holding this key only.
  const auto bytes = ReadFileBytes(file);
  if (!bytes) return std::make_error_code(std::errc::io_error);
  ProfileText profile = ParseProfile(*bytes);
  SetProfileValue(profile, Utf8ToCp950(section), Utf8ToCp950(key), Utf8ToCp950(value));
  // The whole file is formatted anew, so every line end in it becomes CR LF on each write.
  return ReplaceFileBytes(file, FormatProfile(profile));
}

void StoreSetting(Game& g, const std::string& key, const std::string& value) {
  // Every result, success included, goes to NoteSave, which is what lets the failure message be
  // shown again after a working write.
  NoteSave(g, g.settingsFile.path, WriteSetting(g.settingsFile.section, key, value, g.settingsFile.path));
}

int16_t ReadNumberSetting(const SettingsFile& file, const std::string& key, int16_t fallback) {
  return ReadNumber(ReadSetting(file.section, key, file.path)).value_or(fallback);
}

void StoreSwitch(Game& g, const std::string& key, bool on) {
  StoreSetting(g, key, std::to_string(on ? kSwitchOn : kSwitchOff));
}

void LoadSettings(Game& g) {
  const SettingsFile& f = g.settingsFile;
  for (const auto& s : kTextSettings) {
    // An empty value, whether the key is missing or written empty, takes the fallback: a stored
    // empty name reads back as "Player".
    std::string value = ReadSetting(f.section, s.key, f.path);
    (g.*s.player).*s.field = value.empty() ? s.fallback : std::move(value);
  }
  // A fresh Settings supplies the numbers' fallbacks, so those defaults live only in the struct.
  const Settings defaults;
  for (const auto& s : kNumberSettings) g.settings.*s.field = ReadNumberSetting(f, s.key, defaults.*s.field);
  // Any number other than 1, such as 2 or -1, reads as off.
  for (const auto& s : kSwitchSettings) g.settings.*s.field = ReadNumberSetting(f, s.key, s.fallback) == kSwitchOn;
  // These two keys have no fallback: empty means no server, and a tag LanguageFromTag does not
  // know leaves the language unset.
  g.settings.leaderboardUrl = ReadSetting(f.section, kLeaderboardUrlKey, f.path);
  g.settings.language = LanguageFromTag(ReadSetting(f.section, kLanguageKey, f.path));
}

void CountPlay(Game& g) {
  int16_t& count = g.settings.playCount;
  // The count stops at 32767 rather than wrapping, and is still written each time.
  if (count < std::numeric_limits<int16_t>::max()) ++count;
  StoreSetting(g, "PlayCount", std::to_string(count));
}

void SetLeaderboardServer(Game& g, const std::string& address) {
  g.settings.leaderboardUrl = address;
  StoreSetting(g, kLeaderboardUrlKey, address);
}

void SetLanguage(Game& g, Language language) {
  g.settings.language = language;
  StoreSetting(g, kLanguageKey, LanguageTag(language));
}

}  // namespace parvek
