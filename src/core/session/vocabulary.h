// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the game and the leaderboard server share: the game types and
// their labels, the difficulties and their keys, the age labels and the
// gender codes. The server checks an upload against these very lists.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/support/texts.h"

namespace parvek {

// Its number is the menu's and the board script's; the wire never carries it.
enum class GameType : int16_t { Single = 0, TwoPlayersLocal = 1, NetworkCoop = 2 };

// The label a score entry keeps, indexed by the game type; the score window
// shows it in the player's language.
inline constexpr std::array<const char*, 3> kGameTypeWords = {TextId("單人"), TextId("雙人合作"), TextId("雙人連線")};

// The label of a known game type; nothing for another value.
inline std::optional<const char*> GameTypeWord(GameType type) {
  const auto i = static_cast<int16_t>(type);
  if (i < 0 || i >= static_cast<int16_t>(kGameTypeWords.size())) return std::nullopt;
  return kGameTypeWords[static_cast<size_t>(i)];
}

// In the order of the menus, the score tables and the leaderboard's tabs;
// the index is also the level pack's number and the wire's difficulty field.
enum class Difficulty : int16_t { Easy = 0, Normal = 1, Hard = 2 };
inline constexpr std::array<Difficulty, 3> kDifficulties = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

// "easy", "normal", "hard": what uploads and queries carry.
inline constexpr std::array<const char*, 3> kDifficultyWords = {"easy", "normal", "hard"};

inline int DifficultyIndex(Difficulty d) { return static_cast<int>(d); }

// The difficulty of an index 0 to 2; nothing for any other.
inline std::optional<Difficulty> DifficultyFromIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kDifficulties.size())) return std::nullopt;
  return kDifficulties[static_cast<size_t>(index)];
}

// The index 0 to 2 of one of the three difficulties; nothing for another
// value (a cast no menu makes).
inline std::optional<size_t> KnownDifficultyIndex(Difficulty d) {
  const int index = DifficultyIndex(d);
  if (index < 0 || index >= static_cast<int>(kDifficulties.size())) return std::nullopt;
  return static_cast<size_t>(index);
}

// Another value than the three gives the empty word.
inline const char* DifficultyWord(Difficulty d) {
  const std::optional<size_t> index = KnownDifficultyIndex(d);
  return index ? kDifficultyWords[*index] : "";
}

// "簡單", "普通", "困難": what the leaderboard's page and the hosts nearby show.
inline constexpr std::array<const char*, 3> kDifficultyTitles = {TextId("簡單"), TextId("普通"), TextId("困難")};

// Another value than the three gives the empty title.
inline const char* DifficultyTitle(Difficulty d) {
  const std::optional<size_t> index = KnownDifficultyIndex(d);
  return index ? kDifficultyTitles[*index] : "";
}

// The difficulty of its word, exactly as written; nothing for any other text.
inline std::optional<Difficulty> DifficultyFromWord(std::string_view word) {
  for (Difficulty d : kDifficulties)
    if (word == DifficultyWord(d)) return d;
  return std::nullopt;
}

// The word sent and kept when the player chose no age or gender.
inline constexpr const char* kNoChoiceWord = "noChoose";
inline constexpr std::array<const char*, 2> kGenderWords = {"male", "female"};
// The age labels an upload carries, youngest first.
inline constexpr std::array<const char*, 6> kAgeWords = {TextId("未滿 18 歲"), "18 ~ 25", "26 ~ 30",
                                                         "31 ~ 35",             "36 ~ 40", TextId("41 歲以上")};

}  // namespace parvek
