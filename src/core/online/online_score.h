// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game hands to the online leaderboard and how it reads the answers,
// apart from any transport.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/data_paths.h"
#include "core/roles/online_service.h"

namespace parvek {

struct Game;

inline constexpr const char* kOnlineCategory = "益智";
inline constexpr const char* kOnlineProduct = "Q7N";
inline constexpr const char* kOnlineMajor = "3";
inline constexpr const char* kOnlineMinor = "0";

// A failure whose description says all there is to say.
inline constexpr int32_t kCodeDescriptionOnly = 99;

// What a call to the online leaderboard came to. Done: an upload carries the
// server's words in `description`. Failed: `code` and `description` say why.
struct OnlineResult {
  bool done = false;
  int32_t code = 0;
  std::string description;

  static OnlineResult Done(std::string description = {}) { return {true, 0, std::move(description)}; }
  static OnlineResult Failed(int32_t code, std::string description) { return {false, code, std::move(description)}; }
};

// The age label sent for an age code: "0" gives "noChoose", "10" "未滿 18 歲",
// ..., "41" "41 歲以上", any other code "noChoose".
std::string AgeLabel(const std::string& ageCode);

// Which program, in which version, a call comes from.
struct OnlineProduct {
  std::string category = kOnlineCategory;
  std::string product = kOnlineProduct;
  std::string major = kOnlineMajor;
  std::string minor = kOnlineMinor;
};

// One game's score as the leaderboard receives it; every value but the score
// is text.
struct ScoreUpload {
  OnlineProduct from;
  std::string name;
  float score = 0;
  std::string gender;
  std::string ageLabel;
  std::string email;
  std::string memo;
  std::string difficulty;
  std::string level;
  std::string playCount;
  std::string gameTypeText;
  // The game's replay file, which the server plays again; empty: none.
  std::string replay;
};

// The game held in `player1`, with the session's difficulty and the play count.
ScoreUpload MakeScoreUpload(const Game& g);

// Which table of the online leaderboard to show.
struct LeaderboardQuery {
  OnlineProduct from;
  std::string difficulty;
  std::string extra;
};

// The table of `difficulty`, with the empty extra text.
LeaderboardQuery MakeLeaderboardQuery(const std::string& difficulty);
// The menu's online leaderboard: the Normal table, whatever was played last.
LeaderboardQuery OnlineMenuQuery();

// "錯誤(Code=" code ")Des=" description.
std::string OnlineErrorText(int32_t code, const std::string& description);

// Uploading while one of our uploads is under way, else Offline when no
// network interface but loopback is up, else Ready.
OnlineState OnlineStatus(bool uploading, bool networkUp);

// The leaderboard server's base URL: the value of the last "--leaderboard URL"
// or "--leaderboard=URL" among `arguments` when there is one (an empty value
// turns the leaderboard off), else $PARVEK_LEADERBOARD_URL when it is not
// empty, else nothing.
std::optional<std::string> LeaderboardUrl(const std::vector<std::string>& arguments,
                                          const EnvironmentLookup& environment);
// The server the online commands reach: the one the command line or the
// environment gives (`given`, from LeaderboardUrl), else the one saved in
// the settings, else none.
std::optional<std::string> LeaderboardServer(const std::optional<std::string>& given, const std::string& saved);

}  // namespace parvek
