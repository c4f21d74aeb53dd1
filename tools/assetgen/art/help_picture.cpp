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

constexpr QPoint kBoard(12, 56);  // cell (0, 0) of the example board

QPointF CellCentre(int column, int row) { return QPointF(kBoard.x() + 40 * column + 20, kBoard.y() + 50 * row + 25); }

// A small board in its empty ring: spring and winter, one family, joined by
// three segments through the ring above the tiles.
void DrawExample(QPainter& p) {
  p.setPen(QPen(QColor(120, 140, 170), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(kBoard.x() + 0.5, kBoard.y() + 0.5, 6 * 40, 5 * 50));
  struct Tile {
    int column;
    int row;
    int face;
  };
  const Tile tiles[] = {{1, 2, 38}, {4, 2, 41}, {2, 1, 27}, {3, 1, 5},  {2, 2, 21},
                        {3, 2, 33}, {1, 3, 12}, {2, 3, 27}, {3, 3, 35}, {4, 3, 8}};
  for (const Tile& tile : tiles) {
    const bool chosen = tile.face == 38 || tile.face == 41;
    DrawTile(p, QPointF(kBoard.x() + 40 * tile.column, kBoard.y() + 50 * tile.row), tile.face, 2, chosen);
  }
  DrawPathLine(p, QPolygonF({CellCentre(1, 2), CellCentre(1, 0), CellCentre(4, 0), CellCentre(4, 2)}), 1);
  const QColor note(200, 215, 235);
  DrawText(p, QString::fromUtf8("外圍空格也可通過"), 13, QPointF(kBoard.x() + 120, kBoard.y() + 12), note, {}, 0, 0.2);
  DrawText(p, QString::fromUtf8("春與冬同屬四季，可以配對"), 14, QPointF(kBoard.x() + 120, kBoard.y() + 272),
           QColor(255, 214, 100), {}, 0, 0.3);
  DrawText(p, QString::fromUtf8("連線三段以內，最多轉兩個彎"), 14, QPointF(kBoard.x() + 120, kBoard.y() + 296),
           QColor(255, 214, 100), {}, 0, 0.3);
}

const char* const kRules =
    "<p><b>配對</b>　選兩張同組的牌，若能以不超過三段的直線，經空格或牌陣外圍相連，"
    "即可消去。梅蘭竹菊為一組，春夏秋冬為一組。</p>"
    "<p><b>時間</b>　時間條用盡，遊戲結束；每消去一對可補回兩秒。</p>"
    "<p><b>生命</b>　無牌可消時扣一命並重新洗牌；過關加一命和一次提示。</p>"
    "<p><b>提示 F5</b>　標出一對可消的牌。<b>洗牌 F6</b>　扣一命重新排列。"
    "<b>暫停 F7</b>　暫停或繼續。</p>"
    "<p><b>抽獎</b>　每關開始的二十五秒內消去某些牌會抽獎：生命、提示、時間或分數，也可能倒扣。</p>"
    "<p><b>移動</b>　從第二關起，每消一對，其餘的牌依關卡名稱的方向滑動（向下、向左、分離、集中……）。</p>"
    "<p><b>按鍵</b>　F1、F2、F3 開始 Easy、Normal、Hard；F9 榜單；F12 放棄。</p>";

void DrawRules(QPainter& p, const QRectF& box) {
  QTextDocument document;
  document.setDefaultFont(MingFont(14));
  document.setDefaultStyleSheet("p { color: #F2E8D2; margin-bottom: 5px; line-height: 125%; } b { color: #FFD25A; }");
  document.setHtml(QString::fromUtf8(kRules));
  document.setTextWidth(box.width());
  document.setDocumentMargin(0);
  p.save();
  p.translate(box.topLeft());
  document.drawContents(&p, QRectF(0, 0, box.width(), box.height()));
  p.restore();
}

}  // namespace

QImage HelpPicture(int scale) {
  QImage image = Canvas(QSize(kHelpPicture.w, kHelpPicture.h), scale, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawPlaque(p, QRectF(230, 6, 180, 36), QString::fromUtf8("遊戲說明"), 22);
  DrawExample(p);
  p.setPen(QPen(QColor(110, 80, 40), 1));
  p.drawLine(QPointF(266.5, 56), QPointF(266.5, 366));
  DrawRules(p, QRectF(280, 56, 348, 314));
  return image;
}

}  // namespace artgen
