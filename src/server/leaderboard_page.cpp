// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/leaderboard_page.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "server/server_texts.h"
#include "server/replay_download.h"

namespace parvek {
namespace {

// toHtmlEscaped turns &, <, > and the double quote into entities, so the result can stand both in
// element text and inside the double-quoted attributes the page writes.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// A player's text, escaped and isolated: whatever direction marks it holds
// end with it and cannot reorder the rest of the row.
QString Isolated(const QString& text) { return "<bdi>" + Escaped(text) + "</bdi>"; }

// Inlined into every page's style element. Cells marked wide are hidden below 600 px, and the
// phone span under the name shows instead with the same level, type and time. tr.first sets the
// rank-1 row apart, and the html:lang rules pick fonts from the lang attribute
// RenderLeaderboardPage writes.
constexpr const char* kStyle = R"(
:root{color-scheme:light;--ink:#2b2118;--muted:#7a6a58;--paper:#fffaf0;--line:#eadcc4;--accent:#b3261e;--gold:#f4c542}
*{box-sizing:border-box}
html{background:#f3e9d6}
body{margin:0;min-height:100vh;background:linear-gradient(#7a1712,#4d0f0b) no-repeat;background-size:100% 300px;color:var(--ink);
font:16px/1.5 "Noto Sans CJK TC","Noto Sans TC","Microsoft JhengHei","PingFang TC","AR PL UMing TW",sans-serif}
html:lang(zh-Hans) body{font-family:"Noto Sans CJK SC","Noto Sans SC","Microsoft YaHei","PingFang SC",sans-serif}
html:lang(en) body{font-family:"Noto Sans","DejaVu Sans",sans-serif}
html:lang(en) h1,html:lang(en) nav a,html:lang(en) th{letter-spacing:.02em}
main{max-width:960px;margin:0 auto;padding:24px 16px 40px}
header{color:#fff;text-align:center;margin-bottom:20px}
h1{margin:8px 0 4px;font-size:32px;letter-spacing:.12em}
header p{margin:0;color:#f6d7a7}
nav{display:flex;gap:8px;justify-content:center;margin:16px 0 0}
nav a{flex:0 1 160px;text-align:center;padding:10px 0;border-radius:10px 10px 0 0;background:rgba(255,255,255,.15);
color:#fff;text-decoration:none;font-weight:bold;letter-spacing:.2em}
nav a[aria-current=page]{background:var(--paper);color:var(--accent)}
section{background:var(--paper);border-radius:14px;box-shadow:0 10px 30px rgba(0,0,0,.25);padding:8px 0;overflow:hidden}
table{width:100%;border-collapse:collapse}
th,td{padding:10px 12px;text-align:left;border-bottom:1px solid var(--line);vertical-align:middle}
th{font-size:13px;color:var(--muted);font-weight:normal;letter-spacing:.1em}
tr:last-child td{border-bottom:0}
td.rank,th.rank{width:3.5em;text-align:center}
td.rank{font-weight:bold;color:var(--muted)}
td.score{text-align:right;font-variant-numeric:tabular-nums;font-weight:bold;white-space:nowrap}
th.score{text-align:right}
td.name{font-weight:bold;word-break:break-all}
.memo{display:block;font-weight:normal;color:var(--muted);font-size:14px}
.when,.type,.level{white-space:nowrap;color:var(--muted);font-size:14px}
.phone{display:none}
tr.first td{background:#fff3c4}
tr.first td.name,tr.first td.score{font-size:19px}
tr.first td.rank{box-shadow:inset 4px 0 var(--gold)}
tr.first td.rank{color:#8a5a00}
tr.first td.rank span{display:inline-block;width:2em;height:2em;line-height:2em;border-radius:50%;background:var(--gold);
box-shadow:0 2px 6px rgba(138,90,0,.4)}
.verified{color:#1b7a3a;font-weight:bold;margin-left:.4em;cursor:help}
a.replay{margin-left:.4em;font-size:13px;font-weight:normal;color:var(--accent)}
.filter{text-align:center;margin:10px 0 0}
.filter a{color:#f6d7a7;margin:0 .6em}
.filter a[aria-current=page]{color:#fff;font-weight:bold;text-decoration:none}
.empty{text-align:center;color:var(--muted);padding:40px 16px}
footer{text-align:center;color:var(--muted);font-size:13px;margin-top:16px}
@media (max-width:600px){
 h1{font-size:24px}
 th,td{padding:8px 6px}
 .wide{display:none}
 .phone{display:block;font-weight:normal;color:var(--muted);font-size:12px}
 tr.first td.name,tr.first td.score{font-size:17px}
}
)";

// One link per difficulty, in kDifficulties order. Each copies the page's query and drops every
// difficulty item before adding its own, so a repeated parameter ends up as one:
// verified=1&difficulty=easy becomes verified=1&difficulty=hard for the hard tab. The encoded
// query is HTML-escaped as well, because its & must be written &amp; inside href. The shown
// difficulty gets aria-current, which the stylesheet draws as the open tab.
QString TabLinks(Difficulty shown, const QUrlQuery& query, Language language) {
  QString html;
  for (Difficulty d : kDifficulties) {
    QUrlQuery linked = query;
    linked.removeAllQueryItems(QStringLiteral("difficulty"));
    linked.addQueryItem(QStringLiteral("difficulty"), DifficultyKey(d));
    html += QStringLiteral("<a href=\"?%1\"%2>%3</a>")
                .arg(Escaped(linked.toString(QUrl::FullyEncoded)),
                     d == shown ? QStringLiteral(" aria-current=\"page\"") : QString(),
                     Phrase(language, DifficultyTitle(d)));
  }
  return html;
}

// All rows, or the verified ones only; the rest of the query kept.
QString FilterLinks(const QUrlQuery& query, Language language) {
  QString html;
  // The first link drops every verified item and the second sets verified=1; whichever choice
  // equals VerifiedOnly(query) is marked current.
  for (const bool verifiedOnly : {false, true}) {
    QUrlQuery linked = query;
    linked.removeAllQueryItems(QStringLiteral("verified"));
    if (verifiedOnly) linked.addQueryItem(QStringLiteral("verified"), QStringLiteral("1"));
    html += QStringLiteral("<a href=\"?%1\"%2>%3</a>")
                .arg(Escaped(linked.toString(QUrl::FullyEncoded)),
                     verifiedOnly == VerifiedOnly(query) ? QStringLiteral(" aria-current=\"page\"") : QString(),
                     Phrase(language, verifiedOnly ? "只看已驗證" : "全部"));
  }
  return html;
}

// The mark of a row whose replay the server played again, and its download.
QString VerifiedHtml(const LeaderboardRow& row, Language language) {
  // An unverified row yields an empty string, so the %9 slot in RowHtml adds nothing.
  if (!row.verified()) return {};
  // The multi-argument arg fills placeholders by number, not by their order in the text, so the
  // title attribute %3 gets the third argument. The replay path is escaped because it goes into
  // href.
  return QStringLiteral("<span class=\"verified\" title=\"%3\">✔</span>"
                        "<a class=\"replay\" href=\"%1\" download=\"%2\">%4</a>")
      .arg(Escaped(ReplayPath(row.replayKey)), QString::fromLatin1(ReplayFileName(row.replayKey)),
           Phrase(language, "伺服器重新玩過這局的重播，分數屬實"), Phrase(language, "下載重播"));
}

QString RowHtml(int rank, const LeaderboardRow& row, Language language) {
  // The memo span is written only for a non-empty memo, so rows without one carry no empty line
  // under the name.
  const QString memo = row.memo.isEmpty() ? QString() : "<span class=\"memo\">" + Isolated(row.memo) + "</span>";
  // The game counts its levels from 0, as its status strip and messages do;
  // 11 is a game that cleared all eleven.
  const QString level =
      row.level >= 11 ? Phrase(language, "全部過關") : Phrase(language, "第 %1 關").arg(row.level);
  const QString when = UploadTimeText(row.uploadedAtMs);
  // The nine arguments fill %1 to %9 in one pass, so a % sign inside a player's name or memo is
  // not read as a placeholder. %5 to %7 appear twice, once in the phone span and once in the wide
  // cells, and the stylesheet shows only one set. The game type is looked up in Phrase by its
  // UTF-8 bytes and escaped because it comes from the upload.
  return QStringLiteral(
             "<tr%1><td class=\"rank\"><span>%2</span></td><td class=\"name\">%3%4%9"
             "<span class=\"phone\">%5 · %6 · %7</span></td><td class=\"score\">%8</td>"
             "<td class=\"level wide\">%5</td><td class=\"type wide\">%6</td><td class=\"when wide\">%7</td></tr>\n")
      .arg(rank == 1 ? QStringLiteral(" class=\"first\"") : QString(), QString::number(rank), Isolated(row.name), memo, level,
           Escaped(Phrase(language, row.gameType.toUtf8().constData())), when, ScoreText(row.score), VerifiedHtml(row, language));
}

}  // namespace

// The English locale fixes the separators whatever the server's locale: 1234567 gives "1,234,567".
// A whole number gets no decimals and any other the shortest digits that read back to the same
// value, so 37.5 gives "37.5".
QString ScoreText(double score) {
  QLocale numbers(QLocale::English);
  return numbers.toString(score, 'f', score == std::floor(score) ? 0 : QLocale::FloatingPointShortest);
}

// The time is converted to the server's local zone and cut to minutes, so two uploads in the same
// minute show the same time.
QString UploadTimeText(int64_t uploadedAtMs) {
  return QDateTime::fromMSecsSinceEpoch(uploadedAtMs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QByteArray RenderLeaderboardPage(Difficulty shown, const std::vector<LeaderboardRow>& rows, const QUrlQuery& query,
                                 Language language) {
  const auto said = [language](const char* text) { return Phrase(language, text); };
  QString body;
  // With no rows the table is left out, and the message tells an empty verified view apart from an
  // empty board.
  if (rows.empty()) {
    body = QStringLiteral("<p class=\"empty\">%1</p>")
               .arg(VerifiedOnly(query) ? said("這個難度還沒有經過驗證的分數。") : said("這個難度還沒有人上傳分數，快來搶第一名！"));
  } else {
    body = QStringLiteral(
               "<table><thead><tr><th class=\"rank\">%1</th><th>%2</th><th class=\"score\">%3</th>"
               "<th class=\"wide\">%4</th><th class=\"wide\">%5</th><th class=\"wide\">%6</th></tr></thead><tbody>\n")
               .arg(said("名次"), said("玩家"), said("分數"), said("關卡"), said("遊戲類型"), said("上傳時間"));
    // Ranks come from position, so the rows must arrive already in rank order, the first getting
    // 1.
    for (size_t i = 0; i < rows.size(); ++i) body += RowHtml(static_cast<int>(i) + 1, rows[i], language);
    body += QStringLiteral("</tbody></table>");
  }
  const QString title = said("Parvek 網路排行榜");
  // Ten arguments fill %1 to %10. %2 serves as both the heading and the start of the title, %7
  // puts the difficulty key on the section, and %10, the filter links, sits after the tabs in the
  // header.
  const QString page =
      QStringLiteral(
          "<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
          "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
          "<title>%2 · %3</title><style>%4</style></head><body><main>"
          "<header><h1>%2</h1><p>%5</p>"
          "<nav>%6</nav><p class=\"filter\">%10</p></header><section id=\"board\" data-difficulty=\"%7\">%8</section>"
          "<footer>%9</footer></main></body></html>\n")
          .arg(QString::fromLatin1(ContentLanguageTag(language)), title, said(DifficultyTitle(shown)), QLatin1String(kStyle),
               said("各難度前 %1 名，同分時先上傳的在前").arg(kLeaderboardRows), TabLinks(shown, query, language),
               DifficultyKey(shown), body, said("在遊戲的排行榜視窗按「上傳」，就能把分數送到這裡。"), FilterLinks(query, language));
  // The page is encoded as UTF-8 to match its meta charset and the content type Page sends.
  return page.toUtf8();
}

}  // namespace parvek
