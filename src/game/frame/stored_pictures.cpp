#include "game/frame/stored_pictures.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int Side = 23;
constexpr int Mid = Side / 2;

plat::Color mix(plat::Color a, plat::Color b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [t](int x, int y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
  return plat::rgb(channel(plat::redOf(a), plat::redOf(b)),
                   channel(plat::greenOf(a), plat::greenOf(b)),
                   channel(plat::blueOf(a), plat::blueOf(b)));
}

// Body: an upright oval seen from above, teal darkening toward a grey rim.
void drawBody(plat::Picture& p) {
  constexpr double halfWidth = 6.6, halfHeight = 11.45, rimStart = 0.8;
  const plat::Color centre = plat::rgb(34, 72, 70), edge = plat::rgb(18, 38, 37);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      double dx = (x - Mid) / halfWidth, dy = (y - Mid) / halfHeight;
      double t = std::sqrt(dx * dx + dy * dy);
      if (t > 1.0) continue;
      if (t <= rimStart) {
        p.at(x, y) = mix(centre, edge, t / rimStart);
      } else {
        // Lit from the upper left: the rim is lighter there.
        double light = 0.5 - 0.35 * (dx + dy) / std::max(t, 1e-6);
        double fade = (t - rimStart) / (1.0 - rimStart);
        std::uint8_t g = std::uint8_t(
            std::lround(150 - 60 * std::clamp(fade * 0.6 + (1 - light) * 0.5, 0.0, 1.0)));
        p.at(x, y) = plat::rgb(g, g, g);
      }
    }
  }
}

// Head: dark hair with the face toward the front (right).
void drawHead(plat::Picture& p) {
  const plat::Color hair = plat::rgb(46, 34, 26), face = plat::rgb(170, 135, 108);
  constexpr int headX = Mid + 1;
  for (int y = Mid - 3; y <= Mid + 3; ++y) {
    for (int x = headX - 3; x <= headX + 3; ++x) {
      double dx = x - headX, dy = y - Mid;
      if (dx * dx + dy * dy > 10.5) continue;
      p.at(x, y) = dx >= 1 ? face : hair;
    }
  }
}

// One arm along an edge of the body, from the shoulder toward the front, ending in a hand.
void drawArm(plat::Picture& p, int row, int outward) {
  const plat::Color light = plat::rgb(182, 146, 116), skin = plat::rgb(157, 124, 99),
                    dark = plat::rgb(118, 90, 70);
  for (int x = Mid - 1; x <= 19; ++x) {
    p.at(x, row - outward) = light;
    p.at(x, row) = skin;
    p.at(x, row + outward) = dark;
  }
  // The hand: a little wider than the arm, rounded at its tip.
  for (int d = -1; d <= 1; ++d) p.at(20, row + d) = skin;
  p.at(21, row) = dark;
  p.at(20, row - 2 * outward) = light;
  p.at(19, row - 2 * outward) = light;
}

plat::Picture facingRight() {
  plat::Picture p = plat::Picture::filled(Side, Side, plat::White);
  drawBody(p);
  drawHead(p);
  drawArm(p, 3, 1);
  drawArm(p, Side - 1 - 3, -1);
  return p;
}

// A quarter turn clockwise (y grows downward).
plat::Picture turnedClockwise(const plat::Picture& in) {
  plat::Picture out = plat::Picture::filled(in.height, in.width, plat::White);
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x) out.at(in.height - 1 - y, x) = in.at(x, y);
  return out;
}

}  // namespace

std::array<plat::Picture, 4> figurePictures() {
  std::array<plat::Picture, 4> facings;
  facings[0] = facingRight();
  for (int i = 1; i < 4; ++i) facings[i] = turnedClockwise(facings[i - 1]);
  return facings;
}

plat::Picture beamPicture(bool vertical) {
  constexpr plat::Color blue = plat::rgb(0, 0, 255), red = plat::rgb(255, 0, 0);
  constexpr int barFirst = 10, barLast = 12, period = 6;
  const int waveTop = vertical ? 8 : 7, waveBottom = vertical ? 15 : 14;
  plat::Picture p = plat::Picture::filled(Side, Side, plat::White);
  // (along, across) -> pixel: along runs with the beam, across over it.
  auto put = [&](int along, int across, plat::Color c) {
    if (vertical)
      p.at(across, along) = c;
    else
      p.at(along, across) = c;
  };
  for (int along = 0; along < Side; ++along)
    for (int across = barFirst; across <= barLast; ++across) put(along, across, blue);
  // The square wave: half a period on each side, with a crossing at every change of side.
  for (int along = 0; along < Side; ++along) {
    bool upper = along % period < period / 2;
    put(along, upper ? waveTop : waveBottom, red);
    if (along % (period / 2) == 0)
      for (int across = waveTop; across <= waveBottom; ++across) put(along, across, red);
  }
  return p;
}

}  // namespace game
