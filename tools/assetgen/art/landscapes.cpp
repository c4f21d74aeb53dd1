// SPDX-License-Identifier: GPL-3.0-or-later
#include "landscapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <random>
#include <vector>

#include "art_kit.h"
#include "pictograms.h"

namespace artgen {

// Index is the scene number, the same one Draw uses to pick its entry in the scene table.
const char* const kSceneNames[kSceneCount] = {"山嵐", "竹林", "海浪", "梅枝", "古塔", "荷塘",
                                              "鶴雲", "松崖", "湖月", "燈會", "雲海"};

namespace {

// The palette of one light. Each scene is painted from these colours, often mixed together.
struct Light {
  QColor skyTop;
  QColor skyBottom;
  QColor glow;  // the sun or moon and the haze around it
  QColor far;   // the farthest hills; nearer ones darken toward `near`
  QColor near;
  QColor accent;  // blossoms, lanterns and the like
  // When set, the sky gets stars, the orb is drawn as a pale disc with spots, pagoda windows glow
  // warm and lantern haloes are stronger.
  bool moon;
};

// kNight breaks out of the switch to the last return. Any light value that no case names also gets
// the night palette.
Light LightOf(SceneLight light) {
  switch (light) {
    case SceneLight::kDawn:
      return {QColor(120, 170, 215),
              QColor(250, 214, 180),
              QColor(255, 240, 200),
              QColor(150, 175, 195),
              QColor(40, 80, 70),
              QColor(236, 110, 140),
              false};
    case SceneLight::kDusk:
      return {QColor(70, 50, 110),
              QColor(245, 150, 80),
              QColor(255, 200, 110),
              QColor(150, 100, 130),
              QColor(45, 25, 40),
              QColor(250, 190, 60),
              false};
    case SceneLight::kNight: break;
  }
  return {QColor(8, 12, 40),
          QColor(40, 60, 110),
          QColor(235, 240, 255),
          QColor(50, 70, 110),
          QColor(8, 12, 24),
          QColor(220, 60, 50),
          true};
}

class ScenePainter {
 public:
  // Members initialise in declaration order, so the painter opens on the image first. Width and
  // height are in device-independent units, so one drawing serves every ratio. The seed depends
  // only on scene and light: scene 3 with a light of value 1 seeds 3008, so repeated runs give the
  // same picture.
  ScenePainter(QImage& image, int scene, SceneLight light)
      : p_(&image),
        w_(qRound(image.deviceIndependentSize().width())),
        h_(qRound(image.deviceIndependentSize().height())),
        light_(LightOf(light)),
        random_(static_cast<unsigned>(1000 * scene + static_cast<int>(light) + 7)) {
    p_.setRenderHint(QPainter::Antialiasing);
  }

  // A new distribution is made per call, but all draws come from `random_`. The picture therefore
  // depends on the exact sequence of calls: an extra call anywhere changes everything drawn after
  // it.
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

  void Sky() {
    // The gradient reaches `skyBottom` at three quarters of the height and stays that colour
    // below.
    QLinearGradient sky(0, 0, 0, h_ * 0.75);
    sky.setColorAt(0, light_.skyTop);
    sky.setColorAt(1, light_.skyBottom);
    p_.fillRect(QRectF(0, 0, w_, h_), sky);
    if (light_.moon) {
      p_.setPen(Qt::NoPen);
      // The count scales with the area: 640x360 gives 153 stars, all in the top 60 percent.
      for (int i = 0; i < w_ * h_ / 1500; ++i) {
        const double r = Uniform(0.3, 1.2);
        p_.setBrush(QColor(255, 255, 240, static_cast<int>(Uniform(80, 230))));
        p_.drawEllipse(QPointF(Uniform(0, w_), Uniform(0, h_ * 0.6)), r, r);
      }
    }
  }

  // A soft glow fading from `alpha` at its centre to nothing at `radius`.
  void Halo(QPointF c, double radius, QColor colour, int alpha) {
    // `colour` is a copy, so changing its alpha does not touch the caller's. The pen is left off
    // for the calls that follow.
    QRadialGradient haze(c, radius);
    colour.setAlpha(alpha);
    haze.setColorAt(0, colour);
    colour.setAlpha(0);
    haze.setColorAt(1, colour);
    p_.setPen(Qt::NoPen);
    p_.setBrush(haze);
    p_.drawEllipse(c, radius, radius);
  }

  // Orb's disc is drawn with the halo's pen still off. The halo reaches five times the radius.
  void Orb(QPointF c, double r) {
    Halo(c, r * 5, light_.glow, 110);
    p_.setBrush(light_.moon ? QColor(250, 248, 230) : light_.glow);
    p_.drawEllipse(c, r, r);
    if (light_.moon) {
      p_.setBrush(QColor(220, 220, 205, 120));
      p_.drawEllipse(c + QPointF(-r * 0.3, r * 0.2), r * 0.22, r * 0.18);
      p_.drawEllipse(c + QPointF(r * 0.35, -r * 0.25), r * 0.15, r * 0.12);
    }
  }

  // A ridge line by midpoint displacement between `left` and `right` heights.
  std::vector<double> Ridge(double base, double roughness) {
    const int n = 128;
    std::vector<double> y(n + 1);
    y[0] = base + Uniform(-roughness, roughness);
    y[n] = base + Uniform(-roughness, roughness);
    for (int step = n; step > 1; step /= 2) {
      for (int i = step / 2; i < n; i += step) {
        y[i] = (y[i - step / 2] + y[i + step / 2]) / 2 + Uniform(-1, 1) * roughness * step / n;
      }
    }
    return y;
  }

  // Layers go from back to front. With 3 layers, t is 0, 0.5 and 1, so bases step from `top` to
  // `bottom`, colours go from `far` to `near` and roughness drops to 60 percent. A single layer
  // takes t = 1. Each hill is closed down to the bottom corners, so nearer layers cover farther
  // ones.
  void Hills(int layers, double top, double bottom, double roughness) {
    for (int layer = 0; layer < layers; ++layer) {
      const double t = layers == 1 ? 1 : static_cast<double>(layer) / (layers - 1);
      const std::vector<double> ridge = Ridge(top + (bottom - top) * t, roughness * (1 - 0.4 * t));
      QPainterPath hill(QPointF(0, h_));
      for (std::size_t i = 0; i < ridge.size(); ++i) {
        hill.lineTo(w_ * static_cast<double>(i) / (ridge.size() - 1), ridge[i]);
      }
      hill.lineTo(w_, h_);
      hill.closeSubpath();
      const QColor colour = Mix(light_.far, light_.near, t);
      // The mist starts just above the layer's base and blends 45 percent toward `skyBottom` at
      // the bottom edge.
      QLinearGradient mist(0, top + (bottom - top) * t - roughness, 0, h_);
      mist.setColorAt(0, colour);
      mist.setColorAt(1, Mix(colour, light_.skyBottom, 0.45));
      p_.setPen(Qt::NoPen);
      p_.setBrush(mist);
      p_.drawPath(hill);
    }
  }

  // Ripples grow longer with depth: about 4 pixels at the surface and 12 to 44 at the bottom edge.
  // Opacity is restored to 1 so later drawing stays opaque.
  void Water(double top) {
    QLinearGradient water(0, top, 0, h_);
    water.setColorAt(0, Mix(light_.skyBottom, light_.near, 0.35));
    water.setColorAt(1, Mix(light_.skyTop, light_.near, 0.6));
    p_.fillRect(QRectF(0, top, w_, h_ - top), water);
    p_.setPen(QPen(Mix(light_.glow, light_.skyBottom, 0.3), 1.2));
    for (int i = 0; i < 60; ++i) {
      const double y = top + Uniform(4, h_ - top);
      const double x = Uniform(0, w_);
      const double len = Uniform(8, 40) * (y - top) / (h_ - top) + 4;
      p_.setOpacity(0.35);
      p_.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p_.setOpacity(1);
  }

  // Nine stalks alternate sides, five at the left and four at the right. Each runs from the bottom
  // edge to just above the top, leaning by up to 12 pixels. `at` follows the lean, so nodes and
  // leaves sit on the stalk. Leaves point toward the middle of the picture.
  void BambooStalks() {
    for (int i = 0; i < 9; ++i) {
      const bool left = i % 2 == 0;
      const double x = left ? Uniform(-10, w_ * 0.22) : Uniform(w_ * 0.78, w_ + 10);
      const double width = Uniform(7, 15);
      const QColor colour = Mix(light_.near, QColor(60, 130, 70), Uniform(0.15, 0.45));
      p_.setPen(Qt::NoPen);
      p_.setBrush(colour);
      const double lean = Uniform(-12, 12);
      QPainterPath stalk(QPointF(x, h_));
      stalk.lineTo(x + lean, -5);
      stalk.lineTo(x + lean + width, -5);
      stalk.lineTo(x + width, h_);
      stalk.closeSubpath();
      p_.drawPath(stalk);
      p_.setBrush(colour.darker(150));
      for (double y = Uniform(20, 60); y < h_; y += Uniform(45, 70)) {
        const double at = x + lean * (1 - y / h_);
        p_.drawRect(QRectF(at - 1, y, width + 2, 3));
        for (int leaf = 0; leaf < 3; ++leaf) {
          const double dir = left ? 1 : -1;
          QPainterPath blade(QPointF(at + width / 2, y));
          const QPointF tip(at + width / 2 + dir * Uniform(25, 45), y + Uniform(-10, 20));
          blade.quadTo(QPointF((at + tip.x()) / 2, y - 8), tip);
          blade.quadTo(QPointF((at + tip.x()) / 2, y + 4), QPointF(at + width / 2, y));
          p_.drawPath(blade);
        }
      }
    }
  }

  // Uses no randomness. Rows lie half a radius apart and odd rows are offset by one radius. Each
  // place gets four shrinking rings in alternating colours. Lower rows are drawn later and overlap
  // the rows above.
  void Waves() {
    // Rows of concentric arcs, the older pattern of the sea.
    const double r = 26;
    for (int row = 0; row < 9; ++row) {
      const double y = h_ * 0.62 + row * r * 0.5;
      for (double x = (row % 2) * r; x < w_ + r; x += 2 * r) {
        for (int ring = 0; ring < 4; ++ring) {
          const double rr = r * (1 - ring * 0.22);
          p_.setPen(Qt::NoPen);
          p_.setBrush(ring % 2 == 0 ? Mix(light_.near, QColor(40, 90, 150), 0.55)
                                    : Mix(light_.glow, light_.skyTop, 0.4));
          p_.drawEllipse(QPointF(x, y + r), rr, rr);
        }
      }
    }
  }

  // Angles are in degrees with y pointing down. Each call draws its limb, recurses into two
  // shorter, thinner children, and then places three blossoms, so blossoms lie over the child
  // limbs. At depth 4 that makes 31 limbs, and the 15 limbs with depth above 0 carry 45 blossoms.
  // The pen is set again on each call because recursion changes it.
  void Branch(QPointF from, double angle, double length, double width, int depth) {
    const QPointF to = from + QPointF(std::cos(qDegreesToRadians(angle)), std::sin(qDegreesToRadians(angle))) * length;
    p_.setPen(QPen(Mix(light_.near, QColor(70, 40, 30), 0.5), width, Qt::SolidLine, Qt::RoundCap));
    const QPointF bend = (from + to) / 2 + QPointF(Uniform(-8, 8), Uniform(-8, 8));
    QPainterPath limb(from);
    limb.quadTo(bend, to);
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(limb);
    if (depth == 0) return;
    for (int i = 0; i < 2; ++i) {
      Branch(to, angle + Uniform(-45, 45), length * Uniform(0.55, 0.75), width * 0.6, depth - 1);
    }
    for (int i = 0; i < 3; ++i) {
      const QPointF at = limb.pointAtPercent(Uniform(0.2, 1));
      const double r = Uniform(6, 10);
      p_.setPen(Qt::NoPen);
      for (int petal = 0; petal < 5; ++petal) {
        const double a = petal * 72 + 20;
        p_.setBrush(light_.accent.lighter(110));
        p_.drawEllipse(at + QPointF(std::cos(qDegreesToRadians(a)), std::sin(qDegreesToRadians(a))) * r * 0.55, r * 0.5,
                       r * 0.5);
      }
      p_.setBrush(QColor(255, 230, 140));
      p_.drawEllipse(at, r * 0.25, r * 0.25);
    }
  }

  // Seven storeys, each 6 percent shorter and 10 percent narrower than the one below, with a
  // 5·scale gap between them. The brush goes back to `wall` after each window because the next
  // storey's wall and roof use it. A spire tops the last storey.
  void Pagoda(QPointF base, double scale) {
    const QColor wall = Mix(light_.near, QColor(0, 0, 0), 0.2);
    p_.setPen(Qt::NoPen);
    p_.setBrush(wall);
    double y = base.y();
    double width = 60 * scale;
    for (int storey = 0; storey < 7; ++storey) {
      const double height = 18 * scale * (1 - storey * 0.06);
      p_.drawRect(QRectF(base.x() - width * 0.32, y - height, width * 0.64, height));
      QPainterPath roof(QPointF(base.x() - width * 0.62, y - height + 2 * scale));
      roof.quadTo(QPointF(base.x() - width * 0.4, y - height - 1 * scale), QPointF(base.x(), y - height - 6 * scale));
      roof.quadTo(QPointF(base.x() + width * 0.4, y - height - 1 * scale),
                  QPointF(base.x() + width * 0.62, y - height + 2 * scale));
      roof.closeSubpath();
      p_.drawPath(roof);
      p_.setBrush(light_.moon ? QColor(255, 210, 120, 200) : wall.lighter(140));
      p_.drawRect(QRectF(base.x() - 2 * scale, y - height * 0.75, 4 * scale, height * 0.4));
      p_.setBrush(wall);
      y -= height + 5 * scale;
      width *= 0.9;
    }
    p_.drawRect(QRectF(base.x() - 1.5 * scale, y - 22 * scale, 3 * scale, 24 * scale));
  }

  void LotusPond() {
    // Pads and flowers scale with their height in the picture, so nearer ones are larger.
    Water(h_ * 0.55);
    for (int i = 0; i < 16; ++i) {
      const QPointF c(Uniform(0, w_), Uniform(h_ * 0.6, h_));
      const double r = Uniform(14, 34) * (c.y() / h_);
      p_.setPen(Qt::NoPen);
      p_.setBrush(Mix(light_.near, QColor(50, 130, 60), 0.5));
      QPainterPath pad;
      pad.addEllipse(c, r, r * 0.4);
      QPainterPath notch(c);
      notch.lineTo(c + QPointF(r, -r * 0.1));
      notch.lineTo(c + QPointF(r, r * 0.15));
      notch.closeSubpath();
      // Cutting a thin wedge out toward the right gives each pad its notch.
      p_.drawPath(pad.subtracted(notch));
    }
    for (int i = 0; i < 5; ++i) {
      const QPointF c(Uniform(w_ * 0.05, w_ * 0.95), Uniform(h_ * 0.62, h_ * 0.92));
      // The flower size runs from about 2 at the water line to 2.4 at the bottom edge.
      DrawFamilyPicture(p_, 5, c, 1.4 + c.y() / h_);
    }
  }

  void Cranes() {
    // Clouds are drawn first so the birds lie over them.
    Clouds(4, h_ * 0.15, h_ * 0.5);
    p_.setPen(QPen(Mix(light_.near, Qt::black, 0.3), 3.5, Qt::SolidLine, Qt::RoundCap));
    p_.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
      // The nine birds are 40 apart. The middle one is highest and the ends sit 72 pixels lower,
      // forming a V.
      const QPointF c(w_ * 0.2 + i * 40 + Uniform(-8, 8), h_ * 0.2 + std::abs(i - 4) * 18 + Uniform(-5, 5));
      const double span = Uniform(16, 24);
      QPainterPath bird(c + QPointF(-span, -span * 0.3));
      bird.quadTo(c + QPointF(-span * 0.4, -span * 0.5), c);
      bird.quadTo(c + QPointF(span * 0.4, -span * 0.5), c + QPointF(span, -span * 0.3));
      p_.drawPath(bird);
    }
  }

  // Auspicious clouds: flat banks of lobes, each curling up at its left end.
  void Clouds(int count, double top, double bottom) {
    for (int i = 0; i < count; ++i) {
      const QPointF c(w_ * (i + Uniform(0.2, 0.8)) / count, Uniform(top, bottom));
      const double r = Uniform(10, 16);
      const int lobes = static_cast<int>(Uniform(3, 5));
      QPainterPath cloud;
      for (int k = 0; k < lobes; ++k) {
        const double x = c.x() + (k - (lobes - 1) / 2.0) * r * 1.3;
        const double rise = k == lobes / 2 ? r * 0.45 : 0;
        QPainterPath lobe;
        lobe.addEllipse(QPointF(x, c.y() - rise), r, r * 0.7);
        cloud = cloud.united(lobe);
      }
      QPainterPath base;
      base.addRoundedRect(QRectF(c.x() - lobes * r * 0.75, c.y(), lobes * r * 1.5, r * 0.6), r * 0.3, r * 0.3);
      cloud = cloud.united(base);
      QLinearGradient fill(0, c.y() - r, 0, c.y() + r * 0.6);
      fill.setColorAt(0, Mix(light_.glow, Qt::white, 0.3));
      fill.setColorAt(1, Mix(light_.glow, light_.far, 0.5));
      p_.setPen(QPen(Mix(light_.far, light_.near, 0.4), 1.2));
      p_.setBrush(fill);
      p_.drawPath(cloud);
      QPainterPath curl;
      const QPointF s = c + QPointF(-lobes * r * 0.75, r * 0.1);
      // The curl spirals from 180° to 540° around the cloud's left end, its radius shrinking from
      // 0.45r to 0.15r.
      for (double a = 180; a <= 540; a += 15) {
        const double rr = r * 0.45 * (1 - (a - 180) / 540);
        const QPointF pt = s + QPointF(std::cos(qDegreesToRadians(a)), std::sin(qDegreesToRadians(a))) * rr;
        if (a == 180) {
          curl.moveTo(pt);
        } else {
          curl.lineTo(pt);
        }
      }
      p_.setBrush(Qt::NoBrush);
      p_.drawPath(curl);
    }
  }

  // Six limbs leave the trunk at 35 to 95 percent of its length, alternating sides. Each ends in
  // two needle ellipses: a darker pad under a lighter top.
  void Pine(QPointF root, double scale) {
    const QColor needles = Mix(light_.near, QColor(30, 80, 50), 0.4);
    QPainterPath trunk(root);
    trunk.cubicTo(root + QPointF(20, -60) * scale, root + QPointF(-30, -100) * scale, root + QPointF(40, -170) * scale);
    p_.setPen(QPen(Mix(light_.near, QColor(80, 50, 30), 0.4), 9 * scale, Qt::SolidLine, Qt::RoundCap));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(trunk);
    for (int i = 0; i < 6; ++i) {
      const QPointF at = trunk.pointAtPercent(0.35 + i * 0.12);
      const double dir = i % 2 == 0 ? 1 : -1;
      const QPointF end = at + QPointF(dir * Uniform(50, 90), Uniform(-15, 5)) * scale;
      p_.setPen(QPen(Mix(light_.near, QColor(80, 50, 30), 0.4), 3 * scale, Qt::SolidLine, Qt::RoundCap));
      p_.drawLine(at, end);
      p_.setPen(Qt::NoPen);
      p_.setBrush(needles);
      p_.drawEllipse(end - QPointF(dir * 18, 6) * scale, 36 * scale, 11 * scale);
      p_.setBrush(needles.lighter(125));
      p_.drawEllipse(end - QPointF(dir * 18, 9) * scale, 28 * scale, 6 * scale);
      p_.setBrush(Qt::NoBrush);
    }
  }

  // A rock rises from 55 percent of the width to the right edge. The pine is rooted on its top and
  // sized to the height, 1 at a height of 420.
  void Cliff() {
    QPainterPath rock(QPointF(w_, h_));
    rock.lineTo(w_ * 0.55, h_);
    rock.cubicTo(QPointF(w_ * 0.6, h_ * 0.75), QPointF(w_ * 0.7, h_ * 0.7), QPointF(w_ * 0.72, h_ * 0.55));
    rock.cubicTo(QPointF(w_ * 0.8, h_ * 0.5), QPointF(w_ * 0.9, h_ * 0.52), QPointF(w_, h_ * 0.45));
    rock.closeSubpath();
    p_.setPen(Qt::NoPen);
    p_.setBrush(Mix(light_.near, Qt::black, 0.15));
    p_.drawPath(rock);
    Pine(QPointF(w_ * 0.78, h_ * 0.53), h_ / 420.0);
  }

  // Seven lanterns hang at eighths along the sagging rope. Their halo is twice as strong at night.
  void Lanterns() {
    p_.setPen(QPen(Mix(light_.near, Qt::black, 0.3), 1.5));
    p_.setBrush(Qt::NoBrush);
    QPainterPath rope(QPointF(-10, 30));
    rope.quadTo(QPointF(w_ / 2.0, 110), QPointF(w_ + 10, 30));
    p_.drawPath(rope);
    for (int i = 1; i < 8; ++i) {
      const QPointF at = rope.pointAtPercent(i / 8.0);
      const double r = 16;
      const QPointF c = at + QPointF(0, 10 + r);
      Halo(c, r * 3, light_.accent, light_.moon ? 120 : 60);
      QRadialGradient body(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
      body.setColorAt(0, QColor(255, 200, 120));
      body.setColorAt(1, QColor(190, 30, 30));
      p_.setBrush(body);
      p_.drawEllipse(c, r, r * 0.85);
      p_.setBrush(QColor(230, 180, 60));
      p_.drawRect(QRectF(c.x() - r * 0.4, c.y() - r * 0.95, r * 0.8, 3));
      p_.drawRect(QRectF(c.x() - r * 0.4, c.y() + r * 0.8, r * 0.8, 3));
      p_.setPen(QPen(QColor(230, 180, 60), 1.2));
      p_.drawLine(c + QPointF(0, r * 0.9), c + QPointF(0, r * 1.6));
      p_.drawLine(at, c - QPointF(0, r * 0.9));
    }
  }

  // Five bands lie from 50 to 94 percent of the height, each lower band mixed further toward
  // `far`. An alpha of 230 lets the hills show faintly through them.
  void SeaOfClouds() {
    for (int band = 0; band < 5; ++band) {
      const double y = h_ * (0.5 + band * 0.11);
      QPainterPath cloud(QPointF(0, h_));
      cloud.lineTo(0, y);
      for (double x = 0; x <= w_ + 40; x += 40) {
        cloud.quadTo(QPointF(x + 20, y - Uniform(14, 30)), QPointF(x + 40, y + Uniform(-4, 4)));
      }
      cloud.lineTo(w_, h_);
      cloud.closeSubpath();
      QColor fill = Mix(light_.glow, light_.far, 0.25 + band * 0.12);
      fill.setAlpha(230);
      p_.setPen(Qt::NoPen);
      p_.setBrush(fill);
      p_.drawPath(cloud);
    }
  }

  void Bare() {}
  // Starts off the left edge at 15 percent of the height, pointing 15 degrees below horizontal,
  // with recursion depth 4.
  void PlumBranch() { Branch(QPointF(-10, h_ * 0.15), 15, w_ * 0.3, 16, 4); }
  // The single hill layer is drawn after the pagoda. Its ridge, around 88 percent of the height,
  // covers the pagoda's base at 90 percent.
  void PagodaOnHill() {
    Pagoda(QPointF(w_ * 0.72, h_ * 0.9), h_ / 260.0);
    Hills(1, h_ * 0.88, h_ * 0.88, h_ * 0.05);
  }
  // The orb is mirrored about 60 percent of the height, the water line. An orb at 0.2h, for
  // example, is reflected at 1.0h. The reflection is slightly smaller than the orb.
  void LakeUnderOrb() {
    Water(h_ * 0.6);
    Orb(QPointF(orb_.x(), h_ * 1.2 - orb_.y()), h_ * 0.045);
  }

  // Each scene: its hills (layers, top and bottom ridge, roughness, as parts
  // of the height), then its foreground.
  struct Scene {
    int layers;
    double top;
    double bottom;
    double roughness;
    void (ScenePainter::*foreground)();
  };

  // `scene` must lie in 0 to kSceneCount - 1, since it indexes the table without a check. Sky,
  // orb, hills and foreground are painted in that order, each over the last.
  void Draw(int scene) {
    static constexpr Scene scenes[kSceneCount] = {
        {4, 0.38, 0.8, 0.22, &ScenePainter::Bare},          {2, 0.5, 0.75, 0.15, &ScenePainter::BambooStalks},
        {1, 0.55, 0.55, 0.15, &ScenePainter::Waves},        {3, 0.5, 0.85, 0.18, &ScenePainter::PlumBranch},
        {2, 0.45, 0.7, 0.2, &ScenePainter::PagodaOnHill},   {2, 0.4, 0.5, 0.15, &ScenePainter::LotusPond},
        {3, 0.55, 0.85, 0.15, &ScenePainter::Cranes},       {3, 0.45, 0.8, 0.25, &ScenePainter::Cliff},
        {2, 0.45, 0.55, 0.18, &ScenePainter::LakeUnderOrb}, {3, 0.5, 0.85, 0.15, &ScenePainter::Lanterns},
        {2, 0.3, 0.45, 0.2, &ScenePainter::SeaOfClouds}};
    const Scene& chosen = scenes[scene];
    Sky();
    // The orb's place is stored for LakeUnderOrb, which reflects it.
    orb_ = QPointF(w_ * Uniform(0.15, 0.85), h_ * Uniform(0.12, 0.3));
    Orb(orb_, h_ * 0.06);
    Hills(chosen.layers, h_ * chosen.top, h_ * chosen.bottom, h_ * chosen.roughness);
    (this->*chosen.foreground)();
  }

 private:
  // Opened on the image in the constructor, this painter ends when the ScenePainter is destroyed.
  QPainter p_;
  int w_;
  int h_;
  Light light_;
  std::mt19937 random_;
  // Set in Draw before the foreground runs.
  QPointF orb_;
};

}  // namespace

QImage Landscape(QSize size, int scene, SceneLight light, qreal ratio) {
  QImage image = Canvas(size, ratio, QImage::Format_RGB32);
  // The temporary ScenePainter is destroyed at the end of this statement, which ends its painter
  // before the image is returned.
  ScenePainter(image, scene, light).Draw(scene);
  return image;
}

}  // namespace artgen
