// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML page: tabs that keep the game's query, rows in the order given,
// the first place set apart, and every player's text escaped.
#include "server/leaderboard_page.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace parvek {
namespace {

TEST(LeaderboardPageTest, ThreeTabsKeepTheQueryAndMarkTheOneShown) {
  const QUrlQuery query("category=%E7%9B%8A%E6%99%BA&product=Q7N&major=3&minor=0&difficulty=HARD");
  const QString html = QString::fromUtf8(RenderLeaderboardPage(Difficulty::Hard, {}, query, Language::Traditional));
  const QRegularExpression tab("<a href=\"\\?([^\"]*)\"( aria-current=\"page\")?>([^<]*)</a>");
  QStringList titles, current;
  for (auto it = tab.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    titles << m.captured(3);
    if (!m.captured(2).isEmpty()) current << m.captured(3);
    const QUrlQuery linked(m.captured(1).replace("&amp;", "&"));
    EXPECT_EQ(linked.queryItemValue("product"), "Q7N");
    EXPECT_EQ(linked.queryItemValue("category", QUrl::FullyDecoded), "益智");
    EXPECT_EQ(linked.allQueryItemValues("difficulty").size(), 1);
  }
  // The three difficulties, then the switch between all rows and the
  // verified ones.
  EXPECT_EQ(titles, (QStringList{"簡單", "普通", "困難", "全部", "只看已驗證"}));
  EXPECT_EQ(current, (QStringList{"困難", "全部"}));
  EXPECT_TRUE(html.contains("還沒有人上傳分數"));
}

TEST(LeaderboardPageTest, RowsKeepTheirOrderAndOnlyTheFirstIsSetApart) {
  const std::vector<LeaderboardRow> rows = {
      {"<b>甲</b>", 900, 11, "雙人合作", "a & \"b\"", 0, {}},
      {"乙", 500.5, 3, "單人", "", 0, {}},
  };
  const QString html = QString::fromUtf8(RenderLeaderboardPage(Difficulty::Easy, rows, {}, Language::Traditional));
  EXPECT_EQ(html.count("class=\"first\""), 1);
  EXPECT_LT(html.indexOf("&lt;b&gt;甲&lt;/b&gt;"), html.indexOf("乙"));
  EXPECT_TRUE(html.contains("a &amp; &quot;b&quot;"));
  EXPECT_FALSE(html.contains("<b>"));
  // Levels as the game counts them, from 0 to 10; 11 clears them all.
  EXPECT_TRUE(html.contains("全部過關"));
  EXPECT_FALSE(html.contains("第 11 關"));
  EXPECT_TRUE(html.contains("第 3 關"));
  EXPECT_TRUE(html.contains("雙人合作"));
}

// Rows stored before such characters were refused cannot reorder their row:
// each player's text is isolated.
TEST(LeaderboardPageTest, APlayersTextCannotTurnTheRestOfItsRowAround) {
  const QString reversed = QString("甲") + QChar(0x202E) + "321";
  const std::vector<LeaderboardRow> rows = {{reversed, 900, 11, "單人", reversed, 0, {}}};
  const QString html = QString::fromUtf8(RenderLeaderboardPage(Difficulty::Easy, rows, {}, Language::Traditional));
  EXPECT_EQ(html.count("<bdi>" + reversed + "</bdi>"), 2) << html.toStdString();
}

TEST(LeaderboardPageTest, ScoresReadAsNumbers) {
  const std::pair<double, const char*> cases[] = {{0, "0"}, {12345, "12,345"}, {37.5, "37.5"}, {1234567.25, "1,234,567.25"}};
  for (const auto& [score, text] : cases) EXPECT_EQ(ScoreText(score), text) << score;
}

}  // namespace
}  // namespace parvek
