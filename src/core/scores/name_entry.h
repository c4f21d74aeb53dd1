// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name entry's rules, apart from its window: the age list, the gender
// options, the game-type labels, and what confirming an entry does.
#include <array>
#include <optional>
#include <string>

#include "core/scores/score_tables.h"
#include "core/session/vocabulary.h"

namespace parvek {

struct Game;

inline constexpr int kAgeItemCount = 7;
// The age list's items, and the age code each stands for.
inline constexpr std::array<const char*, kAgeItemCount> kAgeItems = [] {
  std::array<const char*, kAgeItemCount> items{TextId("請選擇年齡")};
  for (size_t i = 0; i < kAgeWords.size(); ++i) items[i + 1] = kAgeWords[i];
  return items;
}();
inline constexpr std::array<const char*, kAgeItemCount> kAgeCodes = {"0", "10", "18", "26", "31", "36", "41"};

// The item that shows an age code: 10 to 17 item 1, ..., 41 to 45 and 99 item
// 6, any other value (a text that is not a number included) item 0.
int AgeItemForCode(const std::string& ageCode);
// The code an item writes; no item chosen (-1) writes "0".
std::string AgeCodeForItem(int item);

enum class GenderOption { None, Male, Female };
// "noChoose" sets neither option, "male" the first, any other text the second.
GenderOption GenderOptionFor(const std::string& gender);
std::string GenderCode(GenderOption option);

// Puts a copy of `entry` above the first place whose score is lower, moving
// the places below one step down (the tenth falls off). An equal score goes
// below the older entry. The place taken, or nothing when every place scores
// at least as much.
std::optional<int> InsertScore(ScoreTable& table, const ScoreRecord& entry);

// What the player typed and chose.
struct NameEntryForm {
  std::string name;
  GenderOption gender = GenderOption::None;
  int ageItem = -1;
  std::string email;
  std::string memo;
};

// Confirms an entry with a name: fills `player1` from the form and the
// session, writes the profile to the settings file, puts the game into its
// difficulty's table and saves the score file.
void ConfirmNameEntry(Game& g, const NameEntryForm& form);

enum class NameEntryNext {
  AskForName,       // the entry stays open: a name is needed
  ShowLeaderboard,  // the game is entered; the leaderboard follows
  Close,
};
// The player's answer: the form when confirmed, none when declined. A form
// without a name is refused and changes nothing; declining withdraws the
// upload offer (`scoreQualified`). The close box gives no answer at all and
// keeps the offer.
NameEntryNext AnswerNameEntry(Game& g, const std::optional<NameEntryForm>& answer);

}  // namespace parvek
