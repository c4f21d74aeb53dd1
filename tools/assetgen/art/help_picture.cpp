// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "art_kit.h"
#include "pictures.h"
#include "plaque.h"
#include "tile_sheet.h"

namespace artgen {
namespace {

using namespace parvek::sprites;

// Cells are 40 wide and 50 tall, as CellCentre and DrawExample lay them out.
constexpr QPoint kBoard(12, 56);  // cell (0, 0) of the example board

// One language's texts for the help picture.
struct HelpWords {
  const char* heading;
  const char* ring;     // over the example board's empty ring
  const char* family;   // under it: why its two chosen tiles pair
  const char* segments; // and how a line may join them
  const char* rules;    // the rules beside it, as rich text
};

// The entries follow the order of parvek::kLanguages, which `In` indexes by.
const InEachLanguage<HelpWords> kWords = {{
    {"遊戲說明", "外圍空格也可通過", "春與冬同屬四季，可以配對", "連線三段以內，最多轉兩個彎",
     "<p><b>配對</b>　選兩張同組的牌，若能以不超過三段的直線，經空格或牌陣外圍相連，"
     "即可消去。梅蘭竹菊為一組，春夏秋冬為一組。</p>"
     "<p><b>時間</b>　時間條用盡，遊戲結束；每消去一對可補回兩秒。</p>"
     "<p><b>生命</b>　無牌可消時扣一命並重新洗牌；過關加一命和一次提示。</p>"
     "<p><b>提示 F5</b>　標出一對可消的牌。<b>洗牌 F6</b>　扣一命重新排列。"
     "<b>暫停 F7</b>　暫停或繼續。</p>"
     "<p><b>抽獎</b>　每關開始的二十五秒內消去某些牌會抽獎：生命、提示、時間或分數，也可能倒扣。</p>"
     "<p><b>移動</b>　從第二關起，每消一對，其餘的牌依關卡名稱的方向滑動（向下、向左、分離、集中……）。</p>"
     "<p><b>按鍵</b>　F1、F2、F3 開始 Easy、Normal、Hard；F9 榜單；F12 放棄。</p>"},
    {"游戏说明", "外围空格也可通过", "春与冬同属四季，可以配对", "连线三段以内，最多拐两个弯",
     "<p><b>配对</b>　选两张同组的牌，若能用不超过三段的直线，经空格或牌阵外围相连，"
     "即可消除。梅兰竹菊为一组，春夏秋冬为一组。</p>"
     "<p><b>时间</b>　时间条用完，游戏结束；每消除一对可补回两秒。</p>"
     "<p><b>生命</b>　无牌可消时扣一条命并重新洗牌；过关加一条命和一次提示。</p>"
     "<p><b>提示 F5</b>　标出一对可消的牌。<b>洗牌 F6</b>　扣一条命重新排列。"
     "<b>暂停 F7</b>　暂停或继续。</p>"
     "<p><b>抽奖</b>　每关开始的二十五秒内消除某些牌会抽奖：生命、提示、时间或分数，也可能倒扣。</p>"
     "<p><b>移动</b>　从第二关起，每消一对，其余的牌按关卡名称的方向滑动（向下、向左、分离、集中……）。</p>"
     "<p><b>按键</b>　F1、F2、F3 开始 Easy、Normal、Hard；F9 排行榜；F12 放弃。</p>"},
    {"How to Play", "The empty ring counts too", "Spring pairs winter: both seasons", "At most three lines, two turns",
     "<p><b>Pairs</b>&nbsp; Pick two tiles of one group. If a line of at most three straight segments joins them "
     "through empty cells or round the edge, both go. Plum, orchid, bamboo and chrysanthemum are one group; "
     "spring, summer, autumn and winter another.</p>"
     "<p><b>Time</b>&nbsp; When the time bar runs out, the game ends; each pair cleared gives back two seconds.</p>"
     "<p><b>Lives</b>&nbsp; When no pair is left, a life goes and the tiles are reshuffled; each level cleared gives "
     "a life and a hint.</p>"
     "<p><b>Hint F5</b>&nbsp; marks a pair. <b>Reshuffle F6</b>&nbsp; costs a life. <b>Pause F7</b>&nbsp; pauses or "
     "resumes.</p>"
     "<p><b>Lottery</b>&nbsp; Some tiles cleared in a level's first 25 seconds draw a prize: lives, hints, time or "
     "points, or a loss.</p>"
     "<p><b>Sliding</b>&nbsp; From the second level on, after each pair the other tiles slide as the level's name "
     "says (down, left, split, close…).</p>"
     "<p><b>Keys</b>&nbsp; F1, F2, F3 start Easy, Normal, Hard; F9 high scores; F12 gives up.</p>"},
}};

// Cell (1, 2), for example, has its centre at (12 + 40 + 20, 56 + 100 + 25) = (72, 181).
QPointF CellCentre(int column, int row) { return QPointF(kBoard.x() + 40 * column + 20, kBoard.y() + 50 * row + 25); }

// A small board in its empty ring: spring and winter, one family, joined by
// three segments through the ring above the tiles.
void DrawExample(QPainter& p, const HelpWords& words) {
  // The dashed frame spans 6 columns by 5 rows. The tiles fill only columns 1 to 4 and rows 1 to
  // 3, so the outer cells form the empty ring. The 0.5 offset puts the 1-pixel line on pixel
  // centres.
  p.setPen(QPen(QColor(120, 140, 170), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(kBoard.x() + 0.5, kBoard.y() + 0.5, 6 * 40, 5 * 50));
  struct Tile {
    int column;
    int row;
    int face;
  };
  // Faces 38 and 41 are the chosen pair at (1, 2) and (4, 2). Tiles at (2, 2) and (3, 2) block the
  // straight row between them, and (2, 1) and (3, 1) block row 1, so the join must go through ring
  // row 0.
  const Tile tiles[] = {{1, 2, 38}, {4, 2, 41}, {2, 1, 27}, {3, 1, 5},  {2, 2, 21},
                        {3, 2, 33}, {1, 3, 12}, {2, 3, 27}, {3, 3, 35}, {4, 3, 8}};
  for (const Tile& tile : tiles) {
    const bool chosen = tile.face == 38 || tile.face == 41;
    DrawTile(p, QPointF(kBoard.x() + 40 * tile.column, kBoard.y() + 50 * tile.row), tile.face, 2, chosen);
  }
  // Up from (1, 2) to the ring, across to column 4, and down to (4, 2): three segments with two
  // turns, as the note under the board says.
  DrawPathLine(p, QPolygonF({CellCentre(1, 2), CellCentre(1, 0), CellCentre(4, 0), CellCentre(4, 2)}), 1);
  // Each note at most as wide as the board.
  const auto note = [&p](const char* text, double largest, double y, const QColor& colour, double weight) {
    const QString line = QString::fromUtf8(text);
    // Notes are centred on x = 132, the middle of the 240-wide board. The empty outline colour and
    // zero outline width draw no outline.
    DrawText(p, line, FittingSize(line, 6 * 40, largest), QPointF(kBoard.x() + 120, kBoard.y() + y), colour, {}, 0,
             weight);
  };
  // y = 68 lies in ring row 0, whose cells span y = 56 to 106.
  note(words.ring, 13, 12, QColor(200, 215, 235), 0.2);
  const QColor gold(255, 214, 100);
  // y = 328 and 352 lie below the board, which ends at y = 306.
  note(words.family, 14, 272, gold, 0.3);
  note(words.segments, 14, 296, gold, 0.3);
}

// The rules at 14 pixels, or smaller where they would run past the box.
void DrawRules(QPainter& p, const QRectF& box, const char* rules) {
  // Sizes are tried from 14 down to 8, and the first size whose laid-out height fits the box is
  // kept. If none fits, the loop ends at 8.
  QTextDocument document;
  document.setDefaultStyleSheet("p { color: #F2E8D2; margin-bottom: 5px; line-height: 125%; } b { color: #FFD25A; }");
  document.setDocumentMargin(0);
  for (int size = 14; size >= 8; --size) {
    document.setDefaultFont(MingFont(size));
    // The HTML is parsed again after each font change so that the new default font applies to it.
    document.setHtml(QString::fromUtf8(rules));
    document.setTextWidth(box.width());
    if (document.size().height() <= box.height()) break;
  }
  p.save();
  p.translate(box.topLeft());
  // drawContents clips to the box, so text that still overflows at size 8 is cut off.
  document.drawContents(&p, QRectF(0, 0, box.width(), box.height()));
  p.restore();
}

}  // namespace

// Left of the divider at x = 266.5 is the example board, which ends at x = 252. Right of it are
// the rules, which start at x = 280. The heading is fitted to 150 of the plaque's 180 pixels, at
// most 22.
QImage HelpPicture(int scale, parvek::Language language) {
  const HelpWords& words = In(kWords, language);
  QImage image = Canvas(QSize(kHelpPicture.w, kHelpPicture.h), scale, QImage::Format_RGB32);
  // The canvas has no alpha channel, so it is filled with an explicit black background.
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QString heading = QString::fromUtf8(words.heading);
  DrawPlaque(p, QRectF(230, 6, 180, 36), heading, FittingSize(heading, 150, 22));
  DrawExample(p, words);
  p.setPen(QPen(QColor(110, 80, 40), 1));
  p.drawLine(QPointF(266.5, 56), QPointF(266.5, 366));
  DrawRules(p, QRectF(280, 56, 348, 314), words.rules);
  return image;
}

}  // namespace artgen
