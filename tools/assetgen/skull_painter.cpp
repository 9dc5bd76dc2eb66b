#include "skull_painter.h"

#include <algorithm>
#include <cmath>

#include "level_art/texture_noise.h"

namespace assetgen {
namespace {

using art::channel;
using art::cloudNoise;
using art::hashNoise;
using art::valueNoise;

double ellipse(double u, double v, double rx, double ry) {
  return (std::hypot(u / rx, v / ry) - 1.0) * std::min(rx, ry);
}

double roundBox(double u, double v, double hx, double hy, double radius) {
  const double qx = std::abs(u) - hx + radius;
  const double qy = std::abs(v) - hy + radius;
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
         radius;
}

double smoothUnion(double a, double b, double k) {
  const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
  return b * (1 - h) + a * h - k * h * (1 - h);
}

double segment(double u, double v, double au, double av, double bu, double bv) {
  const double pu = u - au;
  const double pv = v - av;
  const double du = bu - au;
  const double dv = bv - av;
  const double t = std::clamp((pu * du + pv * dv) / (du * du + dv * dv), 0.0, 1.0);
  return std::hypot(pu - du * t, pv - dv * t);
}

// All in the skull's own units: u to the right, v down, origin between the eyes.
double headShape(double u, double v) {
  const double cranium = ellipse(u, v + 34, 84, 80);
  const double cheeks = ellipse(std::abs(u) - 44, v - 20, 36, 30);
  // The jaw narrows towards the chin.
  const double jaw = roundBox(u * (1 + std::max(0.0, v - 50) * 0.006), v - 60, 44, 36, 14);
  return smoothUnion(smoothUnion(cranium, cheeks, 14), jaw, 12);
}

double eyeSocket(double u, double v) {
  // Tilted so the outer corners droop: a tired, grim look.
  const double a = 0.22;
  const double x = std::abs(u) - 33;
  const double y = v - 8;
  return ellipse(x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a), 23, 19);
}

double noseHole(double u, double v) {
  const double top = 36;
  const double bottom = 58;
  const double side = std::abs(u) - (v - top) * 0.48;
  return std::max({side, top - v, v - bottom});
}

// Distance to the nearest gap between teeth, or a large value outside the row of teeth.
double toothGap(double u, double v) {
  if (v < 76 || v > 98 || std::abs(u) > 34) return 1e9;
  const double k = std::round(u / 11.0);
  return std::min(std::abs(v - 87), std::abs(u - k * 11.0));
}

double crack(double u, double v) {
  const double pts[][2] = {{-24, -113}, {-15, -92}, {-25, -74}, {-13, -55}, {-17, -44}};
  double d = 1e9;
  for (int i = 0; i + 1 < 5; ++i) {
    d = std::min(d, segment(u, v, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]));
  }
  return d;
}

Tone boneTone(double u, double v, double head, double x, double y) {
  const Tone bone{232, 220, 190};
  const Tone shadow{62, 50, 44};
  double light = 0.55 + 0.45 * std::sqrt(std::clamp(-head / 24.0, 0.0, 1.0));
  light *= std::clamp(1.05 - (u * 0.5 + (v + 30)) / 260.0, 0.62, 1.2);
  // Darkening around the holes and in the hollows of the temples and under the cheekbones.
  light *= 0.5 + 0.5 * std::clamp(eyeSocket(u, v) / 11.0, 0.0, 1.0);
  light *= 0.6 + 0.4 * std::clamp(noseHole(u, v) / 7.0, 0.0, 1.0);
  light *= 1 - 0.35 * std::exp(-std::pow(ellipse(std::abs(u) - 74, v - 8, 14, 26) / 12, 2));
  light *= 1 - 0.3 * std::exp(-std::pow(ellipse(std::abs(u) - 30, v - 50, 16, 9) / 9, 2));
  Tone t = mix(shadow, bone, std::clamp(light, 0.0, 1.15));
  t = lift(t, (cloudNoise(x / 8.0, y / 8.0, 91) - 0.5) * 24);
  const double c = crack(u, v);
  if (c < 1.3) t = mix(t, shadow, 0.8);
  // Teeth sit a little back and round off towards their gaps.
  const double gap = toothGap(u, v);
  if (gap < 6) t = t * (0.7 + 0.3 * std::sqrt(gap / 6));
  return t;
}

Tone holeTone(double u, double v) {
  const Tone deep{12, 7, 8};
  const double ex = std::abs(u) - 35;
  const double ey = v - 11;
  const double glow = std::exp(-(ex * ex + ey * ey) / (2 * 5.5 * 5.5));
  return deep + Tone{210, 22, 12} * glow;
}

struct Sample {
  bool inside = false;
  Tone tone;
};

Sample sampleSkull(double u, double v, double x, double y) {
  const double head = headShape(u, v);
  if (head > 0) return {};
  if (eyeSocket(u, v) < 0 || noseHole(u, v) < 0) return {true, holeTone(u, v)};
  if (toothGap(u, v) < 1.0) return {true, Tone{40, 30, 28}};
  return {true, boneTone(u, v, head, x, y)};
}

}  // namespace

void paintSkull(Image& image, double cx, double cy, double scale) {
  const int x0 = std::max(0, int(cx - 110 * scale));
  const int x1 = std::min(image.width, int(cx + 120 * scale));
  const int y0 = std::max(0, int(cy - 130 * scale));
  const int y1 = std::min(image.height, int(cy + 125 * scale));
  constexpr int grid = 3;  // 3 x 3 samples per pixel smooth the outline
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Tone sum;
      int hits = 0;
      for (int sy = 0; sy < grid; ++sy) {
        for (int sx = 0; sx < grid; ++sx) {
          const double px = x + (sx + 0.5) / grid;
          const double py = y + (sy + 0.5) / grid;
          const Sample s = sampleSkull((px - cx) / scale, (py - cy) / scale, px, py);
          if (!s.inside) continue;
          sum = sum + s.tone;
          ++hits;
        }
      }
      Tone under = toTone(image.at(x, y));
      // The shadow the skull casts on the wall behind it.
      const double cast = headShape((x - 7 - cx) / scale, (y - 9 - cy) / scale) * scale;
      under = under * (1 - 0.6 * std::exp(-std::max(cast, 0.0) / 9.0));
      const double cover = double(hits) / (grid * grid);
      image.at(x, y) = toRgb(hits > 0 ? mix(under, sum * (1.0 / hits), cover) : under);
    }
  }
}

}  // namespace assetgen
