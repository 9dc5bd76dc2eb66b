#include "launcher/logo_picture.h"

#include <algorithm>
#include <cmath>

#include "launcher/lettering.h"

namespace launcher {
namespace {

constexpr double kCore = 2.0;     // stroke radius of the lettering
constexpr double kOutline = 3.2;  // radius of its dark outline
constexpr double kTop = 8;
constexpr double kLetterHeight = 30;

std::uint8_t channel(double v) {
  return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

// Light green at the top fading to a deeper green, lit from the upper left across the stroke.
// Every shade keeps well clear of black, so no letter pixel is taken for the key.
plat::Color letterShade(double y, const NearestPoint& near) {
  const double t = std::clamp((y - kTop) / kLetterHeight, 0.0, 1.0);
  const double light = -(near.away.x + near.away.y) * 0.7071 * (near.distance / kCore);
  const double k = 1.0 + 0.25 * light;
  return plat::rgb(channel((170 - 140 * t) * k), channel((255 - 75 * t) * k),
                   channel((150 - 120 * t) * k));
}

constexpr plat::Color kOutlineColor = plat::rgb(0, 84, 24);
constexpr plat::Color kRuleColor = plat::rgb(30, 140, 50);

}  // namespace

plat::Picture makeLogo() {
  plat::Picture logo = plat::Picture::filled(kLogoWidth, kLogoHeight, kLogoKey);
  const std::vector<Segment> word = layOutWord("VORNAX", {6, kTop}, 9, kLetterHeight, 14);
  for (int y = 0; y < kLogoHeight; ++y) {
    for (int x = 0; x < kLogoWidth; ++x) {
      const NearestPoint near = nearestOnSegments(word, {x + 0.5, y + 0.5});
      if (near.distance <= kCore) {
        logo.at(x, y) = letterShade(y + 0.5, near);
      } else if (near.distance <= kOutline) {
        logo.at(x, y) = kOutlineColor;
      }
    }
  }
  // Two thin rules frame the word above and below.
  for (int x = 4; x < kLogoWidth - 4; ++x) {
    logo.at(x, 2) = kRuleColor;
    logo.at(x, kLogoHeight - 3) = kRuleColor;
  }
  return logo;
}

}  // namespace launcher
