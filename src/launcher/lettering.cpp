#include "launcher/lettering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace launcher {
namespace {

using Polyline = std::vector<Vec2>;
using Glyph = std::vector<Polyline>;

Polyline arc(Vec2 centre, double rx, double ry, double fromDeg, double toDeg, int steps) {
  Polyline line;
  for (int i = 0; i <= steps; ++i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * std::numbers::pi / 180.0;
    line.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return line;
}

Polyline join(Polyline first, const Polyline& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Glyph glyph(char letter) {
  switch (letter) {
    case 'V':
      return {{{0, 0}, {0.5, 1}, {1, 0}}};
    case 'O':
      return {arc({0.5, 0.5}, 0.5, 0.5, 0, 360, 32)};
    case 'R':
      return {join(join({{0, 1}, {0, 0}, {0.62, 0}}, arc({0.62, 0.25}, 0.38, 0.25, -90, 90, 12)),
                   {{0, 0.5}}),
              {{0.5, 0.5}, {1, 1}}};
    case 'N':
      return {{{0, 1}, {0, 0}, {1, 1}, {1, 0}}};
    case 'A':
      return {{{0, 1}, {0.5, 0}, {1, 1}}, {{0.25, 0.62}, {0.75, 0.62}}};
    case 'X':
      return {{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}};
    case 'S':
      // Upper bowl turning left, lower bowl turning right, meeting at the middle.
      return {join(arc({0.5, 0.26}, 0.5, 0.26, -20, -270, 16),
                   arc({0.5, 0.74}, 0.5, 0.26, -90, 160, 16))};
    case 'K':
      return {{{0, 0}, {0, 1}}, {{1, 0}, {0, 0.62}}, {{0.33, 0.42}, {1, 1}}};
    default:
      return {};
  }
}

}  // namespace

std::vector<Segment> layOutWord(std::string_view word, Vec2 origin, double letterWidth,
                                double letterHeight, double pitch) {
  std::vector<Segment> segments;
  double left = origin.x;
  for (char letter : word) {
    for (const Polyline& line : glyph(letter)) {
      for (std::size_t i = 1; i < line.size(); ++i) {
        auto place = [&](Vec2 v) {
          return Vec2{left + v.x * letterWidth, origin.y + v.y * letterHeight};
        };
        segments.push_back({place(line[i - 1]), place(line[i])});
      }
    }
    left += pitch;
  }
  return segments;
}

NearestPoint nearestOnSegments(const std::vector<Segment>& segments, Vec2 p) {
  NearestPoint best;
  for (const Segment& s : segments) {
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const Vec2 q{s.a.x + t * dx, s.a.y + t * dy};
    const double d = std::hypot(p.x - q.x, p.y - q.y);
    if (d < best.distance) {
      best.distance = d;
      best.away = d > 0 ? Vec2{(p.x - q.x) / d, (p.y - q.y) / d} : Vec2{};
    }
  }
  return best;
}

}  // namespace launcher
