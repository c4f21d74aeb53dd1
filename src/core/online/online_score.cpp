// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/online_score.h"

#include <string_view>

#include "core/game.h"
#include "core/scores/name_entry.h"

namespace parvek {

// Starts at item 1, so item 0's code is never compared; that code, like any code that matches no
// item, gives kNoChoiceWord.
std::string AgeLabel(const std::string& ageCode) {
  for (int item = 1; item < kAgeItemCount; ++item) {
    if (ageCode == kAgeCodes[item]) return kAgeItems[item];
  }
  return kNoChoiceWord;
}

// Everything comes from `player1` except the difficulty, which comes from the session, and the
// play count, which comes from the settings. Level and play count become decimal text. `from` and
// `replay` keep their defaults, so no replay is attached.
ScoreUpload MakeScoreUpload(const Game& g) {
  const ScoreRecord& p = g.player1;
  ScoreUpload u;
  u.name = p.name;
  u.score = p.score;
  u.gender = p.gender;
  u.ageLabel = AgeLabel(p.ageCode);
  u.email = p.email;
  u.memo = p.memo;
  u.difficulty = DifficultyWord(g.session.difficulty);
  u.level = std::to_string(p.level);
  u.playCount = std::to_string(g.settings.playCount);
  u.gameTypeText = p.gameTypeText;
  return u;
}

LeaderboardQuery MakeLeaderboardQuery(const std::string& difficulty) {
  LeaderboardQuery q;
  q.difficulty = difficulty;
  return q;
}

LeaderboardQuery OnlineMenuQuery() { return MakeLeaderboardQuery("Normal"); }

std::string OnlineErrorText(int32_t code, const std::string& description) {
  return "錯誤(Code=" + std::to_string(code) + ")Des=" + description;
}

// An upload under way wins over the network state, so a lost network during an upload still
// reports Uploading.
OnlineState OnlineStatus(bool uploading, bool networkUp) {
  if (uploading) return OnlineState::Uploading;
  return networkUp ? OnlineState::Ready : OnlineState::Offline;
}

std::optional<std::string> LeaderboardUrl(const std::vector<std::string>& arguments,
                                          const EnvironmentLookup& environment) {
  constexpr std::string_view kOption = "--leaderboard";
  std::optional<std::string> given;
  // The loop never stops early, so a later option overrides an earlier one: {"--leaderboard=a",
  // "--leaderboard", "b"} gives "b". A bare "--leaderboard" as the last argument has no value and
  // is skipped.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view a = arguments[i];
    if (a == kOption && i + 1 < arguments.size()) {
      given = arguments[++i];
    } else if (a.size() > kOption.size() && a.substr(0, kOption.size()) == kOption && a[kOption.size()] == '=') {
      given = std::string(a.substr(kOption.size() + 1));
    }
  }
  // Only an absent option reads the environment. "--leaderboard=" sets `given` to empty, so the
  // next line turns the leaderboard off instead of falling back.
  if (!given) given = environment("PARVEK_LEADERBOARD_URL");
  if (!given || given->empty()) return std::nullopt;
  return given;
}

// A present `given` wins even when it is empty; an empty saved string means no server.
std::optional<std::string> LeaderboardServer(const std::optional<std::string>& given, const std::string& saved) {
  if (given) return given;
  if (saved.empty()) return std::nullopt;
  return saved;
}

}  // namespace parvek
