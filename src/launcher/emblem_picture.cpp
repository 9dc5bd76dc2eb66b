#include "launcher/emblem_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "launcher/lettering.h"

namespace launcher {
namespace {

// The diamond: half-diagonals of its outer edge, and where the frame's band lies, as the
// fraction m = |dx| / kHalfWidth + |dy| / kHalfHeight (1 on the outer edge).
constexpr double kCentreX = kEmblemWidth / 2.0;
constexpr double kCentreY = kEmblemHeight / 2.0;
constexpr double kHalfWidth = kEmblemWidth / 2.0 - 0.5;
constexpr double kHalfHeight = kEmblemHeight / 2.0 - 0.5;
constexpr double kInnerEdge = 0.75;

constexpr double kLetterCore = 4.2;
constexpr double kLetterOutline = 5.6;

// Light comes from the upper left.
constexpr double kLightX = -0.7071;
constexpr double kLightY = -0.7071;

plat::Color grey(double level) {
  const auto v = std::uint8_t(std::clamp(std::lround(level), 40L, 235L));
  return plat::rgb(v, v, v);
}

// A raised band: its outer slope faces away from the centre, its inner slope towards it, with a
// flat ridge between. Each slope is lit by how much it faces the light.
std::optional<plat::Color> frameShade(double x, double y) {
  const double dx = x - kCentreX;
  const double dy = y - kCentreY;
  const double m = std::abs(dx) / kHalfWidth + std::abs(dy) / kHalfHeight;
  if (m > 1.0 || m < kInnerEdge) return std::nullopt;
  const double across = (1.0 - m) / (1.0 - kInnerEdge);  // 0 outside .. 1 inside
  if (across < 0.06 || across > 0.94) return grey(55);   // crisp dark rims

  double nx = (dx < 0 ? -1.0 : 1.0) / kHalfWidth;
  double ny = (dy < 0 ? -1.0 : 1.0) / kHalfHeight;
  const double length = std::hypot(nx, ny);
  nx /= length;
  ny /= length;
  const double facing = nx * kLightX + ny * kLightY;  // of the outer slope
  const double sheen = 20.0 * (1.0 - y / kEmblemHeight);
  if (across < 0.32) return grey(150 + 85 * facing + sheen);
  if (across > 0.68) return grey(150 - 85 * facing + sheen);
  return grey(150 + sheen);
}

// The letters look like rounded bars: lit on the side that faces the light.
plat::Color letterShade(const NearestPoint& near) {
  const double slope = near.distance / kLetterCore;
  const double facing = near.away.x * kLightX + near.away.y * kLightY;
  return grey(175 + 70 * facing * slope - 25 * slope * slope);
}

}  // namespace

plat::Picture makeEmblem() {
  plat::Picture emblem = plat::Picture::filled(kEmblemWidth, kEmblemHeight, kEmblemKey);
  const std::vector<Segment> letters = layOutWord("SK", {47, 56}, 20, 40, 34);
  for (int y = 0; y < kEmblemHeight; ++y) {
    for (int x = 0; x < kEmblemWidth; ++x) {
      const double px = x + 0.5;
      const double py = y + 0.5;
      if (const auto frame = frameShade(px, py)) {
        emblem.at(x, y) = *frame;
        continue;
      }
      const NearestPoint near = nearestOnSegments(letters, {px, py});
      if (near.distance <= kLetterCore) {
        emblem.at(x, y) = letterShade(near);
      } else if (near.distance <= kLetterOutline) {
        emblem.at(x, y) = grey(45);
      }
    }
  }
  return emblem;
}

}  // namespace launcher
