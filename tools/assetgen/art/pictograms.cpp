// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictograms.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artgen {
namespace {

// Angles are in degrees from the +x axis. Because painter y grows downward, positive angles turn
// clockwise; Polar(10, -90) is about (0, -10), straight up.
QPointF Polar(double radius, double degrees) {
  const double a = qDegreesToRadians(degrees);
  return {radius * std::cos(a), radius * std::sin(a)};
}

// A leaf from `base` to `tip`, `width` across at its widest.
QPainterPath Leaf(QPointF base, QPointF tip, double width) {
  // `across` is perpendicular to `along` and scaled to half of `width`. `base` and `tip` must
  // differ, or the hypot is zero and the division fails.
  const QPointF along = tip - base;
  const QPointF across = QPointF(-along.y(), along.x()) * (width / 2 / std::hypot(along.x(), along.y()));
  QPainterPath leaf(base);
  // One quadratic curve bows out on one side to the tip, and the second comes back on the other
  // side to close at `base`.
  leaf.quadTo(base + along * 0.45 + across * 1.6, tip);
  leaf.quadTo(base + along * 0.45 - across * 1.6, base);
  return leaf;
}

void FillLeaf(QPainter& p, QPointF base, QPointF tip, double width, const QColor& colour) {
  p.setPen(QPen(colour.darker(130), 0.3));
  p.setBrush(colour);
  p.drawPath(Leaf(base, tip, width));
}

// Five petal circles of radius 0.52r sit 0.55r out at 72° steps, so they overlap at the centre.
// The five red dots are offset by 36° to fall between petals, and `turn` rotates the whole flower.
void Blossom(QPainter& p, QPointF c, double r, const QColor& petal, double turn) {
  p.setPen(QPen(petal.darker(125), 0.25));
  p.setBrush(petal);
  for (int i = 0; i < 5; ++i) p.drawEllipse(c + Polar(r * 0.55, turn + 72 * i), r * 0.52, r * 0.52);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 150));
  p.drawEllipse(c, r * 0.3, r * 0.3);
  p.setBrush(QColor(200, 60, 60));
  for (int i = 0; i < 5; ++i) p.drawEllipse(c + Polar(r * 0.26, turn + 36 + 72 * i), r * 0.07, r * 0.07);
}

// Drawn about the origin in the 30 x 30 unit box, -15 to 15 on each axis, like the other pictures
// here. The branch runs from lower left to upper right, and blossoms are painted over it.
void Plum(QPainter& p) {
  const QColor bark(92, 58, 40);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(bark, 2.2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath branch(QPointF(-15, 12));
  branch.cubicTo(QPointF(-6, 8), QPointF(-4, -2), QPointF(4, -4));
  branch.cubicTo(QPointF(9, -5), QPointF(11, -10), QPointF(15, -13));
  p.drawPath(branch);
  p.setPen(QPen(bark, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-5, 2), QPointF(-9, -7));
  p.drawLine(QPointF(4, -4), QPointF(9, 4));
  const QColor pink(236, 96, 128);
  Blossom(p, QPointF(-9, -7.5), 5.2, pink, 10);
  Blossom(p, QPointF(3.5, -5), 5.6, pink, -15);
  Blossom(p, QPointF(9.5, 5), 4.6, pink, 30);
  Blossom(p, QPointF(-8, 7), 3.8, pink.lighter(115), 0);
  p.setPen(Qt::NoPen);
  p.setBrush(pink.darker(115));
  p.drawEllipse(QPointF(12.5, -11), 1.6, 1.6);
}

// Each leaf starts with moveTo(root), so the four curves are separate subpaths that share a start
// but are never joined.
void Orchid(QPainter& p) {
  const QColor leaf(40, 110, 60);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(leaf, 1.3, Qt::SolidLine, Qt::RoundCap));
  const QPointF root(0, 14);
  QPainterPath leaves;
  leaves.moveTo(root);
  leaves.cubicTo(QPointF(-4, 2), QPointF(-12, -6), QPointF(-16, -4));
  leaves.moveTo(root);
  leaves.cubicTo(QPointF(-2, 0), QPointF(2, -10), QPointF(-2, -15));
  leaves.moveTo(root);
  leaves.cubicTo(QPointF(4, 4), QPointF(12, 0), QPointF(16, 6));
  leaves.moveTo(root);
  leaves.cubicTo(QPointF(-6, 8), QPointF(-13, 8), QPointF(-15, 12));
  p.drawPath(leaves);
  p.setPen(QPen(QColor(90, 130, 60), 0.6));
  p.drawLine(root, QPointF(6, -6));
  const QColor petal(138, 72, 190);
  for (const QPointF& c : {QPointF(6, -7), QPointF(9, 0)}) {
    p.setPen(QPen(petal.darker(130), 0.25));
    p.setBrush(petal);
    // Each of the two flowers gets five narrow petals at uneven angles, built from Leaf shapes.
    for (double a : {-100.0, -30.0, 40.0, 150.0, 210.0}) p.drawPath(Leaf(c, c + Polar(5.2, a), 2.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(c, 1.1, 1.1);
  }
}

// Two culms, each shaded across its width by a horizontal gradient to look round.
void Bamboo(QPainter& p) {
  const QColor culm(60, 140, 60);
  for (const auto& [x, w] : {std::pair{-5.0, 3.6}, std::pair{4.0, 2.8}}) {
    QLinearGradient shade(QPointF(x - w / 2, 0), QPointF(x + w / 2, 0));
    shade.setColorAt(0, culm.darker(130));
    shade.setColorAt(0.4, culm.lighter(140));
    shade.setColorAt(1, culm.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(QRectF(x - w / 2, -16, w, 32));
    p.setBrush(culm.darker(170));
    // Node bands sit at y -9, 0 and 9, shifted by 0.3x, so the left culm's bands are 1.5 higher
    // and the right one's 1.2 lower.
    for (double y : {-9.0, 0.0, 9.0}) p.drawRect(QRectF(x - w / 2 - 0.3, y + x * 0.3, w + 0.6, 0.9));
  }
  const QColor leaf(30, 100, 50);
  for (const auto& [base, tip] :
       {std::pair{QPointF(-3.5, -9), QPointF(-14, -12)}, std::pair{QPointF(-3.5, -9), QPointF(-12, -4)},
        std::pair{QPointF(5.5, 0), QPointF(15, -5)}, std::pair{QPointF(5.5, 0), QPointF(14, 4)},
        std::pair{QPointF(5.5, 0), QPointF(10, 10)}, std::pair{QPointF(-3.5, 5), QPointF(-13, 9)}}) {
    FillLeaf(p, base, tip, 2.8, leaf);
  }
}

void Chrysanthemum(QPainter& p) {
  FillLeaf(p, QPointF(0, 10), QPointF(-12, 14), 5, QColor(50, 120, 50));
  FillLeaf(p, QPointF(0, 10), QPointF(11, 15), 5, QColor(40, 110, 45));
  p.setPen(QPen(QColor(60, 110, 50), 1.2));
  p.drawLine(QPointF(0, 2), QPointF(0, 16));
  const QPointF c(0, -3);
  const QColor petal(244, 178, 26);
  // Two rings of 20 petals 18° apart: the outer ring has radius 11, and the lighter inner ring of
  // radius 7.5 is turned 9° so its petals fall in the outer gaps. Leaves and stem are drawn first
  // so the flower covers the stem's top.
  for (int ring = 0; ring < 2; ++ring) {
    const double r = ring == 0 ? 11 : 7.5;
    const QColor colour = ring == 0 ? petal : petal.lighter(112);
    for (int i = 0; i < 20; ++i) {
      const double a = i * 18 + ring * 9;
      p.setPen(QPen(colour.darker(135), 0.25));
      p.setBrush(colour);
      p.drawPath(Leaf(c, c + Polar(r, a), 2.2));
    }
  }
  QRadialGradient heart(c, 3.2);
  heart.setColorAt(0, QColor(250, 150, 30));
  heart.setColorAt(1, QColor(200, 90, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(heart);
  p.drawEllipse(c, 3, 3);
}

void Spring(QPainter& p) {
  // Willow strands with a swallow flying across them.
  p.setBrush(Qt::NoBrush);
  const QColor willow(110, 170, 60);
  // Five strands at x = -14 to 4 in steps of 4.5. Strand i ends at y = 8 - 2i, so each hangs
  // shorter than the one before.
  for (int i = 0; i < 5; ++i) {
    const double x = -14 + i * 4.5;
    p.setPen(QPen(QColor(120, 100, 60), 0.5));
    QPainterPath strand(QPointF(x, -16));
    strand.quadTo(QPointF(x + 3, -4), QPointF(x + 1, 8 - i * 2));
    p.drawPath(strand);
    for (int j = 0; j < 5; ++j) {
      // Leaves sit at fractions 0.2 to 0.88 of each strand's length and alternate left and right.
      const double t = 0.2 + j * 0.17;
      const QPointF at = strand.pointAtPercent(t);
      FillLeaf(p, at, at + QPointF(j % 2 ? 2.6 : -2.6, 1.6), 1.3, willow);
    }
  }
  QPainterPath swallow;
  swallow.moveTo(-2, 4);
  swallow.quadTo(3, -2, 13, -4);  // upper wing
  swallow.quadTo(7, 2, 4, 5);
  swallow.quadTo(8, 8, 15, 10);  // lower wing
  swallow.quadTo(5, 10, 1, 8);
  swallow.lineTo(-6, 13);  // forked tail
  swallow.lineTo(-3, 8);
  swallow.lineTo(-9, 10);
  swallow.quadTo(-6, 5, -2, 4);
  p.setPen(QPen(QColor(20, 24, 60), 0.3));
  p.setBrush(QColor(30, 40, 90));
  p.drawPath(swallow);
  p.setBrush(QColor(210, 70, 50));
  p.setPen(Qt::NoPen);
  // A red dot on the bird's throat.
  p.drawEllipse(QPointF(0.5, 5.2), 1.1, 1.1);
}

void Summer(QPainter& p) {
  // A lotus flower over its leaf.
  p.setPen(QPen(QColor(40, 110, 60), 0.4));
  p.setBrush(QColor(70, 150, 80));
  p.drawEllipse(QPointF(0, 10), 15, 5.5);
  p.setPen(QPen(QColor(40, 110, 60), 0.4));
  // These angles are radians, not degrees: seven veins at steps of 0.9, squashed to the leaf's 14
  // x 5 half-axes.
  for (int i = 0; i < 7; ++i)
    p.drawLine(QPointF(0, 10), QPointF(0, 10) + QPointF(14 * std::cos(i * 0.9), 5 * std::sin(i * 0.9)));
  const QPointF base(0, 7);
  const QColor petal(236, 110, 150);
  // The two short, darker back petals are painted first, so the longer ones and the centre petal
  // pointing straight up (-90°) overlap them.
  for (const auto& [angle, length, colour] :
       {std::tuple{-150.0, 12.0, petal.darker(110)}, std::tuple{-30.0, 12.0, petal.darker(110)},
        std::tuple{-125.0, 15.0, petal}, std::tuple{-55.0, 15.0, petal}, std::tuple{-90.0, 17.0, petal.lighter(112)}}) {
    QLinearGradient shade(base, base + Polar(length, angle));
    shade.setColorAt(0, QColor(252, 232, 236));
    shade.setColorAt(1, colour);
    p.setPen(QPen(petal.darker(140), 0.3));
    p.setBrush(shade);
    p.drawPath(Leaf(base, base + Polar(length, angle), 6.5));
  }
}

void Autumn(QPainter& p) {
  // A maple leaf: five lobes, each with two small teeth.
  QPainterPath leaf;
  // The lobe angles leave a wide gap at the bottom, between 18° and 162°, for the stem.
  const double lobes[5] = {-90, -38, 18, 162, 218};
  const double lengths[5] = {15, 12.5, 9, 9, 12.5};
  const QPointF c(0, 1);
  bool first = true;
  for (int i = 0; i < 5; ++i) {
    const double a = lobes[i];
    const double r = lengths[i];
    // Seven points per lobe: a base point at 0.35r, a tooth at 0.7r, a notch at 0.62r and the tip
    // at r, mirrored around the lobe's angle.
    const QPointF points[] = {
        c + Polar(r * 0.35, a - 28), c + Polar(r * 0.7, a - 16), c + Polar(r * 0.62, a - 9), c + Polar(r, a),
        c + Polar(r * 0.62, a + 9),  c + Polar(r * 0.7, a + 16), c + Polar(r * 0.35, a + 28)};
    for (const QPointF& pt : points) {
      // Only the first point of the first lobe starts the path; every later point, across lobes,
      // is joined with lines.
      if (first) {
        leaf.moveTo(pt);
        first = false;
      } else {
        leaf.lineTo(pt);
      }
    }
    // After the lobe at 18°, the outline dips to (0, 4) to make the stem notch before the lobes at
    // 162° and 218°. closeSubpath then joins the last lobe back to the first.
    if (i == 2) leaf.lineTo(c + Polar(3, 90));
  }
  leaf.closeSubpath();
  QRadialGradient fill(c, 15);
  fill.setColorAt(0, QColor(250, 170, 40));
  fill.setColorAt(1, QColor(205, 50, 30));
  p.setPen(QPen(QColor(140, 30, 20), 0.5));
  p.setBrush(fill);
  p.drawPath(leaf);
  p.setPen(QPen(QColor(150, 40, 20), 0.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i) p.drawLine(c, c + Polar(lengths[i] * 0.8, lobes[i]));
  p.drawLine(c, c + QPointF(1.5, 14));
}

void Winter(QPainter& p) {
  // A snowflake: six arms with two pairs of branches each.
  const QColor ice(50, 100, 180);
  p.setPen(QPen(ice, 1.6, Qt::SolidLine, Qt::RoundCap));
  // Six arms every 60° starting straight up. Each arm has branch pairs at 5.5 and 9.5 along it,
  // spread 45° to either side, with the inner pair longer (4.2 against 3.2).
  for (int i = 0; i < 6; ++i) {
    const double a = i * 60 - 90;
    p.drawLine(QPointF(0, 0), Polar(13.5, a));
    for (const double at : {5.5, 9.5}) {
      const double branch = at < 7 ? 4.2 : 3.2;
      p.drawLine(Polar(at, a), Polar(at, a) + Polar(branch, a - 45));
      p.drawLine(Polar(at, a), Polar(at, a) + Polar(branch, a + 45));
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 245, 255));
  p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
}

}  // namespace

void DrawSun(QPainter& p, QPointF c, double radius) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 120, 30));
  for (int i = 0; i < 12; ++i) {
    const double a = i * 30;
    QPainterPath ray(c + Polar(radius * 1.05, a - 8));
    ray.lineTo(c + Polar(radius * 1.45, a));
    ray.lineTo(c + Polar(radius * 1.05, a + 8));
    ray.closeSubpath();
    p.drawPath(ray);
  }
  QRadialGradient disc(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
  disc.setColorAt(0, QColor(255, 150, 60));
  disc.setColorAt(1, QColor(200, 30, 20));
  p.setBrush(disc);
  p.drawEllipse(c, radius, radius);
  p.restore();
}

// The crescent is the full disc minus a 0.9-radius circle shifted right and up. The outline width
// scales with `radius`, so the look holds at any size.
void DrawMoon(QPainter& p, QPointF c, double radius) {
  QPainterPath full;
  full.addEllipse(c, radius, radius);
  QPainterPath bite;
  bite.addEllipse(c + QPointF(radius * 0.55, -radius * 0.25), radius * 0.9, radius * 0.9);
  QLinearGradient shade(c - QPointF(radius, radius), c + QPointF(radius, radius));
  shade.setColorAt(0, QColor(120, 150, 230));
  shade.setColorAt(1, QColor(30, 50, 140));
  p.save();
  p.setPen(QPen(QColor(20, 30, 100), radius * 0.06));
  p.setBrush(shade);
  p.drawPath(full.subtracted(bite));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 90, 180));
  p.drawEllipse(c + QPointF(radius * 0.75, radius * 0.55), radius * 0.12, radius * 0.12);
  p.restore();
}

void DrawStar(QPainter& p, QPointF c, double radius) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten vertices at 36° steps, starting straight up, alternate between the outer radius and 0.42
    // of it to form five points.
    const QPointF pt = c + Polar(i % 2 == 0 ? radius : radius * 0.42, -90 + i * 36);
    if (i == 0) {
      star.moveTo(pt);
    } else {
      star.lineTo(pt);
    }
  }
  star.closeSubpath();
  QRadialGradient fill(c, radius);
  fill.setColorAt(0, QColor(255, 235, 120));
  fill.setColorAt(1, QColor(230, 150, 10));
  p.save();
  p.setPen(QPen(QColor(160, 90, 0), radius * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(star);
  p.restore();
}

// `index` must be 0 to 7, because it indexes the table directly. The translate and scale make each
// drawer's unit box land around `c`, enlarged by `scale`.
void DrawFamilyPicture(QPainter& p, int index, QPointF c, double scale) {
  static void (*const pictures[8])(QPainter&) = {Plum, Orchid, Bamboo, Chrysanthemum, Spring, Summer, Autumn, Winter};
  p.save();
  p.translate(c);
  p.scale(scale, scale);
  pictures[index](p);
  p.restore();
}

}  // namespace artgen
