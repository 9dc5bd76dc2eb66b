#include "launcher/logo_picture.h"

#include <algorithm>
#include <cmath>

#include "launcher/lettering.h"

namespace launcher {
namespace {

constexpr double Core = 2.0;     // stroke radius of the lettering
constexpr double Outline = 3.2;  // radius of its dark outline
constexpr double Top = 8;
constexpr double LetterHeight = 30;

std::uint8_t channel(double v) {
  return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// Light green at the top fading to a deeper green, lit from the upper left across the stroke.
// Every shade keeps well clear of black, so no letter pixel is taken for the key.
plat::Color letterShade(double y, const NearestPoint& near) {
  const double t = std::clamp((y - Top) / LetterHeight, 0.0, 1.0);
  const double light = -(near.away.x + near.away.y) * 0.7071 * (near.distance / Core);
  const double k = 1.0 + 0.25 * light;
  return plat::rgb(channel((170 - 140 * t) * k), channel((255 - 75 * t) * k),
                   channel((150 - 120 * t) * k));
}

constexpr plat::Color OutlineColor = plat::rgb(0, 84, 24);
constexpr plat::Color RuleColor = plat::rgb(30, 140, 50);

}  // namespace

plat::Picture makeLogo() {
  plat::Picture logo = plat::Picture::filled(LogoWidth, LogoHeight, LogoKey);
  const std::vector<Segment> word = layOutWord("VORNAX", {6, Top}, 9, LetterHeight, 14);
  for (int y = 0; y < LogoHeight; ++y) {
    for (int x = 0; x < LogoWidth; ++x) {
      const NearestPoint near = nearestOnSegments(word, {x + 0.5, y + 0.5});
      if (near.distance <= Core) {
        logo.at(x, y) = letterShade(y + 0.5, near);
      } else if (near.distance <= Outline) {
        logo.at(x, y) = OutlineColor;
      }
    }
  }
  // Two thin rules frame the word above and below.
  for (int x = 4; x < LogoWidth - 4; ++x) {
    logo.at(x, 2) = RuleColor;
    logo.at(x, LogoHeight - 3) = RuleColor;
  }
  return logo;
}

}  // namespace launcher
