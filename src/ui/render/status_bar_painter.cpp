// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/render/status_bar_painter.h"

#include <QPainter>
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/pictures/sprite_layout.h"
#include "core/support/number_text.h"
#include "core/support/rounding.h"
#include "ui/render/tile_sprites.h"

namespace parvek {
namespace {

constexpr int kTimeBarWidth = 300;
constexpr int kDigitWidth = sprites::DigitRect(0).w;
constexpr int kScoreEdgeGap = 10;

class StripPainter {
 public:
  StripPainter(QImage& strip, const QImage& sheet) : p_(&strip), sheet_(sheet) {}

  void Sprite(int x, int y, sprites::Rect r) { p_.drawImage(QPoint(x, y), sheet_, SheetRect(sheet_, r)); }

  // A number's decimal text, the i-th character (from 1) one digit's width
  // apart from x0 on. Any
  // character that is not a digit shows as 0.
  void Number(int x0, int y, const std::string& text) {
    int x = x0;
    for (char ch : text) {
      x += kDigitWidth;
      Sprite(x, y, sprites::DigitRect(ch >= '0' && ch <= '9' ? ch - '0' : 0));
    }
  }

  // A one-pixel outline including both corners.
  void Outline(QPoint a, QPoint b, QColor colour) {
    const int w = b.x() - a.x() + 1, h = b.y() - a.y() + 1;
    p_.fillRect(a.x(), a.y(), w, 1, colour);
    p_.fillRect(a.x(), b.y(), w, 1, colour);
    p_.fillRect(a.x(), a.y(), 1, h, colour);
    p_.fillRect(b.x(), a.y(), 1, h, colour);
  }

 private:
  QPainter p_;
  const QImage& sheet_;
};

}  // namespace

int BarLeft(int stripWidth) { return (stripWidth - kTimeBarWidth) / 2 + 25; }

int ScoreLeft(int stripWidth, std::size_t length) {
  // Up to five characters start at the strip's usual place and end 10 pixels
  // inside its edge; a longer score moves left to end there too.
  const int usual = stripWidth - 100;
  const int ending = stripWidth - kScoreEdgeGap - kDigitWidth * (static_cast<int>(length) + 1);
  return std::min(usual, ending);
}

void PaintStatusBar(QImage& strip, const Game& g, const QImage& sheet) {
  const GameSession& s = g.session;
  const int stripWidth = qRound(strip.deviceIndependentSize().width());
  const int barLeft = BarLeft(stripWidth);
  strip.fill(Qt::black);
  StripPainter p(strip, sheet);

  p.Sprite(0, 0, sprites::kDifficultyLabel);
  static constexpr int kNameX[] = {70, 62, 70};
  if (const std::optional<size_t> i = KnownDifficultyIndex(s.difficulty))
    p.Sprite(kNameX[*i], 3, sprites::kDifficultyNames[*i]);

  p.Sprite(140, 0, sprites::kLevelLabel);
  p.Number(185, 0, std::to_string(s.level));
  p.Sprite(barLeft, 0, sprites::LevelBannerRect(s.level));

  if (s.livesLeft > 0) {
    p.Sprite(15, 30, sprites::kLifeIcon);
    p.Number(25, 30, std::to_string(s.livesLeft));
  }
  if (s.hintsLeft > 0) {
    p.Sprite(140, 30, sprites::kHintLabel);
    p.Number(185, 30, std::to_string(s.hintsLeft));
  }

  p.Outline({barLeft - 2, 33}, {barLeft + 301, 51}, QColor(255, 255, 0));
  // Time won back early in a level makes the bar longer than its frame.
  // A copy 0 pixels wide would reach the sheet's right edge: no bar at all.
  const int w = RoundToInt32((1.0f - s.elapsedMs / (s.timeLimit * 1000.0f)) * kTimeBarWidth);
  if (w > 0) {
    const sprites::Rect full = sprites::kTimeBar;
    p.Sprite(barLeft, 35, {full.x, full.y, w, full.h});
  }

  const std::string score = FloatText(g.player1.score);
  if (s.gameType == GameType::TwoPlayersLocal || s.gameType == GameType::NetworkCoop) {
    const std::string score2 = FloatText(g.player2.score);
    const int scoreX = ScoreLeft(stripWidth, std::max(score.size(), score2.size()));
    p.Number(scoreX, 0, score);
    p.Number(scoreX, 30, score2);
  } else {
    p.Number(ScoreLeft(stripWidth, score.size()), 15, score);
  }
}

}  // namespace parvek
