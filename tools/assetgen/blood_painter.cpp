#include "blood_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "lcg.h"
#include "level_art/texture_noise.h"

namespace assetgen {
namespace {

using art::channel;
using art::cloudNoise;
using art::hashNoise;
using art::valueNoise;

constexpr double Centre = (SplatSize - 1) / 2.0;
constexpr double Reach = 11.0;

struct Drop {
  double x;
  double y;
  double radius;
};

// Blobs near the centre, a streak thrown out to one side, and loose droplets farther out.
std::vector<Drop> throwDrops(Lcg& rng) {
  std::vector<Drop> drops;
  const int blobs = 3 + rng.below(3);
  for (int i = 0; i < blobs; ++i) {
    const double angle = rng.range(0, 2 * std::numbers::pi);
    const double dist = rng.range(0, 3.5);
    drops.push_back(
        {Centre + dist * std::cos(angle), Centre + dist * std::sin(angle), rng.range(3.2, 5.0)});
  }
  const double streak = rng.range(0, 2 * std::numbers::pi);
  for (double d = 4; d < 9; d += 1.2) {
    drops.push_back({Centre + d * std::cos(streak), Centre + d * std::sin(streak), 2.4 - d * 0.2});
  }
  const int droplets = 4 + rng.below(4);
  for (int i = 0; i < droplets; ++i) {
    const double angle = rng.range(0, 2 * std::numbers::pi);
    const double dist = rng.range(6.5, 9.5);
    drops.push_back(
        {Centre + dist * std::cos(angle), Centre + dist * std::sin(angle), rng.range(0.7, 1.5)});
  }
  return drops;
}

// Sum of compact bumps, one per drop, each reaching 0 at 1.4 times its radius: above
// Edge is blood, and higher means a thicker pool. Bumps far apart stay apart.
constexpr double Edge = 0.25;

double fieldAt(const std::vector<Drop>& drops, double x, double y) {
  double sum = 0;
  for (const Drop& d : drops) {
    const double reach = 1.4 * d.radius;
    const double q = ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y)) / (reach * reach);
    if (q < 1) sum += (1 - q) * (1 - q);
  }
  return sum;
}

}  // namespace

Image paintBloodSplat(std::uint32_t seed) {
  Lcg rng(seed * 2654435761u + 1);
  const std::vector<Drop> drops = throwDrops(rng);
  const Tone fresh{150, 14, 12};
  const Tone thick{92, 4, 6};
  const Tone sheen{196, 52, 46};
  Image image(SplatSize, SplatSize, Rgb{255, 255, 255});
  for (int y = 0; y < SplatSize; ++y) {
    for (int x = 0; x < SplatSize; ++x) {
      if (std::hypot(x - Centre, y - Centre) > Reach) continue;
      const double f = fieldAt(drops, x, y) + (valueNoise(x / 2.2, y / 2.2, seed) - 0.5) * 0.4;
      if (f < Edge) continue;
      Tone t = mix(fresh, thick, std::clamp((f - Edge) / 1.2, 0.0, 1.0));
      t = lift(t, (hashNoise(x, y, seed) - 0.5) * 16);
      // A wet glint on the upper left of the thickest part.
      const double gx = x - (Centre - 2);
      const double gy = y - (Centre - 2);
      if (f > 1.2 && gx * gx + gy * gy < 2.5) t = mix(t, sheen, 0.5);
      image.at(x, y) = toRgb(t);
    }
  }
  return image;
}

}  // namespace assetgen
