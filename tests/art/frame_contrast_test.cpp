// SPDX-License-Identifier: GPL-3.0-or-later
// The highlighted tile frames must stay apart from the plain frame and from
// each other for players who see colours differently: under simulated
// protanopia, deuteranopia and tritanopia, and in lightness alone.
//
// Simulation: Machado, Oliveira and Fernandes (2009), "A Physiologically-based
// Model for Simulation of Color Vision Deficiency", the matrices for severity
// 1.0, applied to linear sRGB. Measure: the mean CIE76 colour difference
// (Delta E*ab, D65) between two frames over their border pixels, the opaque
// frame pixels that no face ever covers, so what stays visible under any face.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/art_resources.h"
#include "core/pictures/sprite_layout.h"

namespace parvek {
namespace {

using namespace sprites;

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
  const char* name;
  Matrix m;
};

constexpr Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Vision kVisions[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// A clear difference: two colours this far apart are told apart at a glance
// (a just noticeable difference is about 2.3).
constexpr double kMinMeanDeltaE = 15;
// The same over lightness alone (Delta L*), which is what is left to a player
// who sees no hue at all, or on a grey-scale screen.
constexpr double kMinMeanDeltaL = 8;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
  double l, a, b;
};

Lab ToLab(QRgb pixel, const Matrix& vision) {
  const double in[3] = {Linear(qRed(pixel)), Linear(qGreen(pixel)), Linear(qBlue(pixel))};
  double rgb[3];
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0, 1.0);
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

class FrameContrastTest : public testing::Test {
 protected:
  void SetUp() override {
    sheet_ = QImage(QString::fromStdString(art::ResourcePath(art::Picture::kTiles))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sheet_.isNull());
    for (int y = 0; y < kFrameSize.h; ++y) {
      for (int x = 0; x < kFrameSize.w; ++x) {
        if (!Black(kFrameMask, x, y)) continue;
        bool covered = false;
        for (int face = 0; face < kFaceCount && !covered; ++face) {
          const Rect mask = FaceMaskRect(face);
          covered = x < mask.w && y < mask.h && Black(mask, x, y);
        }
        if (!covered) border_.push_back({x, y});
      }
    }
  }

  bool Black(const Rect& r, int x, int y) const { return (sheet_.pixel(r.x + x, r.y + y) & 0xFFFFFF) == 0; }

  // Mean Delta E*ab, or mean |Delta L*| when `lightnessOnly`, over the border.
  double MeanDifference(const Rect& a, const Rect& b, const Matrix& vision, bool lightnessOnly) const {
    double sum = 0;
    for (const QPoint& p : border_) {
      const Lab u = ToLab(sheet_.pixel(a.x + p.x(), a.y + p.y()), vision);
      const Lab v = ToLab(sheet_.pixel(b.x + p.x(), b.y + p.y()), vision);
      sum += lightnessOnly ? std::abs(u.l - v.l) : std::hypot(u.l - v.l, u.a - v.a, u.b - v.b);
    }
    return sum / static_cast<double>(border_.size());
  }

  QImage sheet_;
  std::vector<QPoint> border_;
};

// In a level of frame style s every tile has the plain frame of s; player 1's
// choice the highlighted frame of s, player 2's that of s + 1 and the hint's
// that of s + 2. Every pair of these that can meet on one board is checked.
struct Meeting {
  std::string what;
  Rect a;
  Rect b;
};

std::vector<Meeting> Meetings() {
  std::vector<Meeting> out;
  const char* roles[3] = {"player 1", "player 2", "hint"};
  for (int s = 0; s < kFrameStyleCount; ++s) {
    const std::string level = "style " + std::to_string(s) + ": ";
    for (int i = 0; i < 3; ++i) {
      out.push_back({level + roles[i] + " vs plain", HighlightedFrameRect((s + i) % 6), FrameRect(s)});
      for (int j = i + 1; j < 3; ++j)
        out.push_back({level + roles[i] + " vs " + roles[j], HighlightedFrameRect((s + i) % 6),
                       HighlightedFrameRect((s + j) % 6)});
    }
  }
  return out;
}

TEST_F(FrameContrastTest, BorderIsWideEnoughToMeasure) {
  // The rim and the edge at least: a frame whose border faces hide would
  // make the measures below meaningless.
  EXPECT_GT(border_.size(), 400u);
}

TEST_F(FrameContrastTest, HighlightsStayApartUnderColourVisionDeficiencies) {
  for (const Vision& vision : kVisions) {
    double least = 1e9;
    for (const Meeting& m : Meetings()) {
      const double d = MeanDifference(m.a, m.b, vision.m, false);
      least = std::min(least, d);
      EXPECT_GE(d, kMinMeanDeltaE) << vision.name << ", " << m.what;
    }
    RecordProperty(std::string("least_delta_e_") + vision.name, std::to_string(least));
  }
}

TEST_F(FrameContrastTest, HighlightsStayApartInLightnessAlone) {
  double least = 1e9;
  for (const Meeting& m : Meetings()) {
    const double d = MeanDifference(m.a, m.b, kIdentity, true);
    least = std::min(least, d);
    EXPECT_GE(d, kMinMeanDeltaL) << m.what;
  }
  RecordProperty("least_delta_l", std::to_string(least));
}

}  // namespace
}  // namespace parvek
