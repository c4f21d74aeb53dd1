// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/online_score.h"

#include <gtest/gtest.h>

#include <map>

#include "core/game.h"
#include "harness/test_world.h"

namespace parvek {
namespace {

// AgeLabel maps only the exact codes 10, 18, 26, 31, 36 and 41 to labels. Any other text,
// including the empty string, 99 and the zero-padded 018, gives noChoose.
TEST(OnlineScore, AgeCodesBecomeLabels) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "noChoose"},       {"10", "未滿 18 歲"}, {"18", "18 ~ 25"}, {"26", "26 ~ 30"}, {"31", "31 ~ 35"},
      {"36", "36 ~ 40"},       {"41", "41 歲以上"},  {"99", "noChoose"}, {"", "noChoose"}, {"018", "noChoose"},
  };
  for (const auto& [code, label] : cases) EXPECT_EQ(AgeLabel(code), label) << code;
}

// MakeScoreUpload builds the upload from player 1's fields, the session difficulty and the play
// count in settings. Its from block must carry the four identifiers checked first.
TEST(OnlineScore, AnUploadCarriesTheGameOfPlayerOne) {
  TestWorld world;
  Game g(world);
  // The fields are, in order: name, score, gender, age code, email and memo, then three numbers
  // and the game type text. The ninth field, 5, is what the upload reports as its level.
  g.player1 = {"王小明", 4321.5f, "male", "26", "m@x.tw", "讚", 100, 1, 5, "雙人連線"};
  g.session.difficulty = Difficulty::Hard;
  g.settings.playCount = 17;
  const ScoreUpload u = MakeScoreUpload(g);
  EXPECT_EQ(u.from.category, "益智");
  EXPECT_EQ(u.from.product, "Q7N");
  EXPECT_EQ(u.from.major, "3");
  EXPECT_EQ(u.from.minor, "0");
  EXPECT_EQ(u.name, "王小明");
  EXPECT_EQ(u.score, 4321.5f);
  EXPECT_EQ(u.gender, "male");
  // The age code 26 reaches the upload as its AgeLabel text, not as the raw code.
  EXPECT_EQ(u.ageLabel, "26 ~ 30");
  EXPECT_EQ(u.email, "m@x.tw");
  EXPECT_EQ(u.memo, "讚");
  // The difficulty is sent as lowercase text.
  EXPECT_EQ(u.difficulty, "hard");
  EXPECT_EQ(u.level, "5");
  // The play count comes from settings rather than player1 and is sent as decimal text.
  EXPECT_EQ(u.playCount, "17");
  EXPECT_EQ(u.gameTypeText, "雙人連線");
}

// OnlineErrorText embeds the code and the description verbatim, so an empty description leaves
// nothing after Des=. OnlineStatus gives Uploading whenever its first flag is set, Ready when only
// the second is, and Offline when neither is.
TEST(OnlineScore, ErrorTextAndStatus) {
  EXPECT_EQ(OnlineErrorText(404, "找不到"), "錯誤(Code=404)Des=找不到");
  EXPECT_EQ(OnlineErrorText(-1, ""), "錯誤(Code=-1)Des=");
  EXPECT_EQ(OnlineStatus(false, false), OnlineState::Offline);
  EXPECT_EQ(OnlineStatus(false, true), OnlineState::Ready);
  EXPECT_EQ(OnlineStatus(true, true), OnlineState::Uploading);
  EXPECT_EQ(OnlineStatus(true, false), OnlineState::Uploading);
}

// A given value, even an empty one, wins over the saved server. Only when nothing is given does
// the saved value apply, and an empty saved value then yields no server.
TEST(OnlineScore, TheCommandLineOrEnvironmentGoesBeforeTheSavedServer) {
  const struct {
    std::optional<std::string> given;
    std::string saved;
    std::optional<std::string> reached;
  } cases[] = {
      {"http://a", "http://b", "http://a"},
      {"", "http://b", ""},  // an empty --leaderboard turns it off
      {std::nullopt, "http://b", "http://b"},
      {std::nullopt, "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LeaderboardServer(c.given, c.saved), c.reached) << c.saved;
}

// OnlineMenuQuery takes no game state, so the menu always asks for the Normal table with an empty
// extra filter.
TEST(OnlineScore, TheMenuShowsTheNormalTableWhateverWasPlayed) {
  const LeaderboardQuery q = OnlineMenuQuery();
  EXPECT_EQ(q.difficulty, "Normal");
  EXPECT_EQ(q.extra, "");
}

// LeaderboardUrl accepts --leaderboard in separate or = form, and the last occurrence wins. The
// environment is read only when no option supplies a value. An empty value means no URL, and a
// look-alike such as --leaderboards is ignored.
TEST(OnlineScore, TheCommandLineDecidesBeforeTheEnvironment) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::optional<std::string> url;
  };
  // The variable read when the command line gives no usable value.
  const std::string kVar = "PARVEK_LEADERBOARD_URL";
  const Case cases[] = {
      {"nothing", {}, {}, std::nullopt},
      {"environment", {"--data-dir", "/x"}, {{kVar, "http://env"}}, "http://env"},
      {"empty environment", {}, {{kVar, ""}}, std::nullopt},
      {"option", {"--leaderboard", "http://arg"}, {{kVar, "http://env"}}, "http://arg"},
      {"option with =", {"--leaderboard=http://arg"}, {}, "http://arg"},
      {"last option wins", {"--leaderboard=http://a", "--leaderboard", "http://b"}, {}, "http://b"},
      {"empty option turns it off", {"--leaderboard="}, {{kVar, "http://env"}}, std::nullopt},
      {"option without a value", {"--leaderboard"}, {{kVar, "http://env"}}, "http://env"},
      {"other option", {"--leaderboards=http://a"}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    // Stands in for the environment: a name missing from the case's map reads as unset.
    const auto env = [&c](const std::string& name) -> std::optional<std::string> {
      const auto it = c.env.find(name);
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(LeaderboardUrl(c.args, env), c.url) << c.what;
  }
}

}  // namespace
}  // namespace parvek
