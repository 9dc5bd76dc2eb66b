#include "menu_backdrop.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "level_art/texture_noise.h"
#include "skull_painter.h"

namespace assetgen {
namespace {

using art::channel;
using art::cloudNoise;
using art::hashNoise;
using art::valueNoise;

// The parchment band around the text rectangle.
constexpr double BandLeft = 8;
constexpr double BandRight = 792;
constexpr double BandTop = 14;
constexpr double BandBottom = 256;

Tone stoneWall(int x, int y) {
  const double fall = double(y) / BackdropHeight;
  Tone t = mix(Tone{38, 29, 31}, Tone{13, 10, 12}, fall);
  t = lift(t, (cloudNoise(x / 70.0, y / 70.0, 3) - 0.5) * 26);
  t = lift(t, (cloudNoise(x / 6.0, y / 6.0, 4) - 0.5) * 9);
  // Large dressed blocks, every other course shifted by half a block.
  const int course = y / 64;
  const int bx = (x + (course % 2) * 55) % 110;
  if (y % 64 < 2 || bx < 2) t = lift(t, -9);
  // Vignette, and a dull red light behind the skull.
  const double dx = (x - 400.0) / 460.0;
  const double dy = (y - 330.0) / 400.0;
  t = t * std::max(0.0, 1 - 0.7 * (dx * dx + dy * dy));
  const double gx = x - 425.0;
  const double gy = y - 430.0;
  return t + Tone{64, 8, 6} * std::exp(-(gx * gx + gy * gy) / (2 * 120.0 * 120.0));
}

// How far inside the band's ragged edge a pixel lies; negative outside.
double bandDepth(int x, int y) {
  const double inner = std::min({x - BandLeft, BandRight - x, y - BandTop, BandBottom - y});
  return inner - 5 * cloudNoise(x / 9.0, y / 9.0, 17);
}

Tone parchment(int x, int y, double depth) {
  Tone t = mix(Tone{228, 214, 180}, Tone{206, 186, 146},
               std::clamp(cloudNoise(x / 90.0, y / 60.0, 21) * 1.5 - 0.4, 0.0, 1.0));
  t = lift(t, (hashNoise(x, y, 23) - 0.5) * 9);
  t = lift(t, (valueNoise(x / 2.0, y / 14.0, 25) - 0.5) * 7);  // fibres
  // Scorched towards the ragged edge.
  t = mix(t, Tone{118, 82, 50}, std::clamp(1 - depth / 9.0, 0.0, 1.0));
  // A thin dark-red rule inside the edge, clear of the lettering.
  const double rule =
      std::min({x - (BandLeft + 8), (BandRight - 8) - x, y - (BandTop + 8), (BandBottom - 8) - y});
  if (rule >= 0 && rule < 1.5) t = mix(t, Tone{112, 30, 24}, 0.85);
  return t;
}

// A beam from (ax, ay) to (bx, by) that fades out towards both ends, added as light.
void addBeam(Image& image, double ax, double ay, double bx, double by, Tone core, Tone glow) {
  const double len = std::hypot(bx - ax, by - ay);
  const double ux = (bx - ax) / len;
  const double uy = (by - ay) / len;
  for (int y = int(std::min(ay, by)) - 30; y < int(std::max(ay, by)) + 30; ++y) {
    for (int x = int(std::min(ax, bx)) - 30; x < int(std::max(ax, bx)) + 30; ++x) {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const double along = (x - ax) * ux + (y - ay) * uy;
      const double across = -(x - ax) * uy + (y - ay) * ux;
      const double fade = std::clamp(std::min(along, len - along) / 60.0, 0.0, 1.0);
      if (fade <= 0) continue;
      const double c = std::exp(-across * across / (2 * 1.3 * 1.3));
      const double g = std::exp(-across * across / (2 * 8.0 * 8.0));
      image.at(x, y) = toRgb(toTone(image.at(x, y)) + (core * c + glow * g) * fade);
    }
  }
}

// Blood soaked into the band's lower edge and run down the wall below it.
void addDrip(Image& image, double x, double length, double width) {
  const double top = BandBottom - 6;
  const double end = top + length;
  for (int y = int(top - width * 2); y < int(end + width * 2); ++y) {
    for (int px = int(x - width * 3); px <= int(x + width * 3); ++px) {
      const double t = std::clamp((y - top) / length, 0.0, 1.0);
      const double stem = y >= top && y <= end ? std::abs(px - x) - width * (1 - 0.5 * t) : 1e9;
      const double pool = (std::hypot((px - x) / 1.8, (y - top) / 0.9) - width) * 0.9;
      const double bulb = std::hypot(px - x, y - end) - width * 0.95;
      const double d = std::min({stem, pool, bulb});
      if (d > 0.5) continue;
      Tone blood = mix(Tone{124, 10, 10}, Tone{66, 4, 6}, t);
      const double side = (px - x) / width;
      if (side > -0.7 && side < -0.25 && y > top + 2) blood = lift(blood, 38);  // wet glint
      const double cover = std::clamp(0.5 - d, 0.0, 1.0);
      image.at(px, y) = toRgb(mix(toTone(image.at(px, y)), blood, cover));
    }
  }
}

}  // namespace

Image paintMenuBackdrop() {
  Image image(BackdropWidth, BackdropHeight);
  for (int y = 0; y < BackdropHeight; ++y) {
    for (int x = 0; x < BackdropWidth; ++x) {
      Tone t = stoneWall(x, y);
      const double depth = bandDepth(x, y);
      if (depth >= 0) {
        t = mix(t, parchment(x, y, depth), std::clamp(depth + 0.5, 0.0, 1.0));
      } else if (y > BandBottom - 8) {
        t = t * (1 - 0.5 * std::exp(depth / 6.0));  // the band's shadow on the wall
      }
      image.at(x, y) = toRgb(t);
    }
  }
  // Red from the lower left and blue from the lower right, crossing behind the skull.
  addBeam(image, 295, 585, 565, 292, Tone{255, 190, 170}, Tone{170, 14, 8});
  addBeam(image, 555, 585, 285, 292, Tone{180, 205, 255}, Tone{14, 40, 190});
  for (auto [x, length, width] : {std::tuple{64.0, 34.0, 3.6},
                                  {338.0, 58.0, 4.4},
                                  {353.0, 20.0, 2.8},
                                  {527.0, 26.0, 3.4},
                                  {742.0, 44.0, 4.0}}) {
    addDrip(image, x, length, width);
  }
  paintSkull(image, 425, 440, 0.82);
  return image;
}

}  // namespace assetgen
