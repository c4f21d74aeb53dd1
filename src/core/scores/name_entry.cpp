// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scores/name_entry.h"

#include "core/app/settings.h"
#include "core/game.h"
#include "core/scores/score_file.h"
#include "core/support/rounding.h"

namespace parvek {

// Text that does not parse or round to int16 gives item 0. Otherwise the age picks a band: "20"
// gives 2, and 99 joins 41 to 45 as item 6. Ages under 10 and 46 to 98 also fall to 0.
int AgeItemForCode(const std::string& ageCode) {
  const auto value = ParseDecimal(ageCode);
  const auto age = value ? RoundToInt16Checked(*value) : std::nullopt;
  if (!age) return 0;
  if (*age >= 10 && *age <= 17) return 1;
  if (*age >= 18 && *age <= 25) return 2;
  if (*age >= 26 && *age <= 30) return 3;
  if (*age >= 31 && *age <= 35) return 4;
  if (*age >= 36 && *age <= 40) return 5;
  if ((*age >= 41 && *age <= 45) || *age == 99) return 6;
  return 0;
}

// Any item outside 0 to kAgeItemCount - 1 reads as the first code.
std::string AgeCodeForItem(int item) { return item >= 0 && item < kAgeItemCount ? kAgeCodes[item] : kAgeCodes[0]; }

// Anything other than the no-choice word or the first gender word counts as Female.
GenderOption GenderOptionFor(const std::string& gender) {
  if (gender == kNoChoiceWord) return GenderOption::None;
  return gender == kGenderWords[0] ? GenderOption::Male : GenderOption::Female;
}

std::string GenderCode(GenderOption option) {
  switch (option) {
    case GenderOption::Male:
      return kGenderWords[0];
    case GenderOption::Female:
      return kGenderWords[1];
    case GenderOption::None:
      break;
  }
  return kNoChoiceWord;
}

// Keeps the table highest first. The entry goes above the first strictly lower score, so a tie
// lands below its equals. With 90, 80, 70 an entry of 80 takes place 2. Shifting from the bottom
// drops the last record; with no lower score there is no place.
std::optional<int> InsertScore(ScoreTable& table, const ScoreRecord& entry) {
  for (int place = 0; place < kTablePlaces; ++place) {
    if (table[place].score < entry.score) {
      for (int below = kTablePlaces - 1; below > place; --below) table[below] = std::move(table[below - 1]);
      table[place] = entry;
      return place;
    }
  }
  return std::nullopt;
}

void ConfirmNameEntry(Game& g, const NameEntryForm& form) {
  ScoreRecord& p = g.player1;
  p.level = g.session.level;
  p.elapsedMs = g.session.elapsedMs;
  p.name = form.name;
  // An unknown game type keeps the record's previous text.
  if (auto type = GameTypeWord(g.session.gameType)) p.gameTypeText = *type;
  p.gender = GenderCode(form.gender);
  p.ageCode = AgeCodeForItem(form.ageItem);
  p.email = form.email;
  p.memo = form.memo;

  // The answers are stored as settings whether or not the score finds a place in a table.
  StoreSetting(g, "UserName", p.name);
  StoreSetting(g, "UserType", p.gender);
  StoreSetting(g, "UserAge", p.ageCode);
  StoreSetting(g, "UserEmail", p.email);
  StoreSetting(g, "UserMemo", p.memo);

  // With an unknown difficulty nothing is inserted, yet the score file is still saved.
  // scoresEntered counts only insertions that found a place.
  if (const std::optional<size_t> d = KnownDifficultyIndex(g.session.difficulty)) {
    if (InsertScore(g.scoreTables[*d], p)) ++g.scoresEntered;
  }
  SaveScoreFile(g);
}

NameEntryNext AnswerNameEntry(Game& g, const std::optional<NameEntryForm>& answer) {
  // Cancelling clears scoreQualified, so the leaderboard then offers clearing, not upload.
  if (!answer) {
    g.scoreQualified = false;
    return NameEntryNext::Close;
  }
  // An empty name asks again and leaves scoreQualified set.
  if (answer->name.empty()) return NameEntryNext::AskForName;
  ConfirmNameEntry(g, *answer);
  return NameEntryNext::ShowLeaderboard;
}

}  // namespace parvek
