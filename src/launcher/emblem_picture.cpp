#include "launcher/emblem_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "launcher/lettering.h"

namespace launcher {
namespace {

// The diamond: half-diagonals of its outer edge, and where the frame's band lies, as the
// fraction m = |dx| / HalfWidth + |dy| / HalfHeight (1 on the outer edge).
constexpr double CentreX = EmblemWidth / 2.0;
constexpr double CentreY = EmblemHeight / 2.0;
constexpr double HalfWidth = EmblemWidth / 2.0 - 0.5;
constexpr double HalfHeight = EmblemHeight / 2.0 - 0.5;
constexpr double InnerEdge = 0.75;

constexpr double LetterCore = 4.2;
constexpr double LetterOutline = 5.6;

// Light comes from the upper left.
constexpr double LightX = -0.7071;
constexpr double LightY = -0.7071;

plat::Color grey(double level) {
  const auto v = std::uint8_t(std::clamp(std::lround(level), 40L, 235L));
  return plat::rgb(v, v, v);
}

// A raised band: its outer slope faces away from the centre, its inner slope towards it, with a
// flat ridge between. Each slope is lit by how much it faces the light.
std::optional<plat::Color> frameShade(double x, double y) {
  const double dx = x - CentreX;
  const double dy = y - CentreY;
  const double m = std::abs(dx) / HalfWidth + std::abs(dy) / HalfHeight;
  if (m > 1.0 || m < InnerEdge) return std::nullopt;
  const double across = (1.0 - m) / (1.0 - InnerEdge);  // 0 outside .. 1 inside
  if (across < 0.06 || across > 0.94) return grey(55);  // crisp dark rims

  double nx = (dx < 0 ? -1.0 : 1.0) / HalfWidth;
  double ny = (dy < 0 ? -1.0 : 1.0) / HalfHeight;
  const double length = std::hypot(nx, ny);
  nx /= length;
  ny /= length;
  const double facing = nx * LightX + ny * LightY;  // of the outer slope
  const double sheen = 20.0 * (1.0 - y / EmblemHeight);
  if (across < 0.32) return grey(150 + 85 * facing + sheen);
  if (across > 0.68) return grey(150 - 85 * facing + sheen);
  return grey(150 + sheen);
}

// The letters look like rounded bars: lit on the side that faces the light.
plat::Color letterShade(const NearestPoint& near) {
  const double slope = near.distance / LetterCore;
  const double facing = near.away.x * LightX + near.away.y * LightY;
  return grey(175 + 70 * facing * slope - 25 * slope * slope);
}

}  // namespace

plat::Picture makeEmblem() {
  plat::Picture emblem = plat::Picture::filled(EmblemWidth, EmblemHeight, EmblemKey);
  const std::vector<Segment> letters = layOutWord("SK", {47, 56}, 20, 40, 34);
  for (int y = 0; y < EmblemHeight; ++y) {
    for (int x = 0; x < EmblemWidth; ++x) {
      const double px = x + 0.5;
      const double py = y + 0.5;
      if (const auto frame = frameShade(px, py)) {
        emblem.at(x, y) = *frame;
        continue;
      }
      const NearestPoint near = nearestOnSegments(letters, {px, py});
      if (near.distance <= LetterCore) {
        emblem.at(x, y) = letterShade(near);
      } else if (near.distance <= LetterOutline) {
        emblem.at(x, y) = grey(45);
      }
    }
  }
  return emblem;
}

}  // namespace launcher
