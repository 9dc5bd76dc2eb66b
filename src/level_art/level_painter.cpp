#include "level_art/level_painter.h"

#include <algorithm>
#include <cmath>

#include "level_art/texture_noise.h"

namespace art {
namespace {

using levels::ArenaColumns;
using levels::ArenaRows;
using levels::CellSize;
using levels::LevelGrid;

constexpr int Bevel = 3;
constexpr int Last = CellSize - 1;

bool wallPixel(const LevelGrid& grid, int x, int y) {
  if (x < 0 || y < 0) return false;  // nothing off the picture casts a shadow
  return grid.wallOrOutside(x / CellSize, y / CellSize);
}

// How much of the light from the top left the walls hold back from this pixel, 0 to 1.
double shadowAt(const LevelGrid& grid, int x, int y) {
  double shade = 0;
  for (int s = 2; s <= 6; ++s) shade += wallPixel(grid, x - s, y - s) ? 0.2 : 0.0;
  return shade;
}

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - ax - dx * t, py - ay - dy * t);
}

// One tile in twelve is cracked: a bent line from one side of the tile to the opposite one.
bool crackedAt(const LevelPalette& p, int c, int r, int lx, int ly) {
  if (hashNoise(c, r, p.seed + 31) >= 1.0 / 12) return false;
  const double a = 3 + 16 * hashNoise(c, r, p.seed + 32);
  const double b = 3 + 16 * hashNoise(c, r, p.seed + 33);
  const double bend = (hashNoise(c, r, p.seed + 34) - 0.5) * 9;
  const bool across = hashNoise(c, r, p.seed + 35) < 0.5;
  const double u = across ? lx : ly;
  const double v = across ? ly : lx;
  const double mid = (a + b) / 2 + bend;
  return std::min(segmentDistance(u, v, a, 1, mid, 11), segmentDistance(u, v, mid, 11, b, 21)) <
         0.6;
}

// The arena darkens a little towards its corners.
double vignette(int x, int y) {
  const double dx = (x - ArenaColumns * CellSize / 2.0) / (ArenaColumns * CellSize / 2.0);
  const double dy = (y - ArenaRows * CellSize / 2.0) / (ArenaRows * CellSize / 2.0);
  return 1 - 0.08 * (dx * dx + dy * dy);
}

Tone floorPixel(const LevelGrid& grid, const LevelPalette& p, int x, int y) {
  const int c = x / CellSize;
  const int r = y / CellSize;
  const int lx = x % CellSize;
  const int ly = y % CellSize;
  const double stain = cloudNoise(x / 57.0, y / 57.0, p.seed);
  const double tileTint = hashNoise(c, r, p.seed + 11) - 0.5;
  Tone t = mix(p.floor, p.floorStain, std::clamp((stain - 0.35) * 1.6, 0.0, 1.0));
  t = lift(t, tileTint * 10);
  t = lift(t, (cloudNoise(x / 3.0, y / 3.0, p.seed + 5) - 0.5) * 14);
  t = lift(t, (hashNoise(x, y, p.seed + 7) - 0.5) * 8);
  if (lx == 0 || ly == 0) {
    t = mix(t, p.grout, 0.8);
  } else if (lx == 1 || ly == 1) {
    t = lift(t, 7);
  } else if (lx == Last || ly == Last) {
    t = lift(t, -8);
  }
  if (crackedAt(p, c, r, lx, ly)) t = mix(t, p.grout, 0.7);
  return t * (1 - 0.55 * shadowAt(grid, x, y));
}

// The bevel edge nearest to the pixel among the block's sides that face open floor:
// +1 lit (top, left), -1 shaded (bottom, right), 0 none; depth is 0 at the outer edge.
struct Edge {
  int side = 0;
  int depth = Bevel;
};

Edge bevelEdge(const LevelGrid& grid, int c, int r, int lx, int ly) {
  Edge e;
  auto consider = [&](bool open, int depth, int side) {
    if (open && depth < e.depth) e = {side, depth};
  };
  consider(!grid.wallOrOutside(c - 1, r), lx, +1);
  consider(!grid.wallOrOutside(c, r - 1), ly, +1);
  consider(!grid.wallOrOutside(c + 1, r), Last - lx, -1);
  consider(!grid.wallOrOutside(c, r + 1), Last - ly, -1);
  return e;
}

Tone wallPixelTone(const LevelGrid& grid, const LevelPalette& p, int x, int y) {
  const int c = x / CellSize;
  const int r = y / CellSize;
  const int lx = x % CellSize;
  const int ly = y % CellSize;
  Tone t = lift(p.wall, (hashNoise(c, r, p.seed + 21) - 0.5) * 16);
  t = lift(t, (cloudNoise(x / 5.0, y / 5.0, p.seed + 23) - 0.5) * 26);
  t = lift(t, (hashNoise(x, y, p.seed + 27) - 0.5) * 10);
  // A soft dome across the face: the lit corner a little brighter than the far one.
  t = lift(t, (Last - lx - ly) * 0.35);

  const Edge e = bevelEdge(grid, c, r, lx, ly);
  if (e.side != 0) {
    const double strength = e.depth == 0 ? 0.85 : e.depth == 1 ? 0.65 : 0.4;
    return mix(t, e.side > 0 ? p.wallLight : p.wallDark, strength);
  }
  // Joints between two neighbouring blocks: a dark mortar line with a lit lip after it.
  if (lx == Last || ly == Last) return mix(t, p.wallDark, 0.75);
  if (lx == 0 || ly == 0) return mix(t, p.wallLight, 0.3);
  return t;
}

}  // namespace

Image paintLevel(const LevelGrid& grid, const LevelPalette& palette) {
  Image image(ArenaColumns * CellSize, ArenaRows * CellSize);
  repaintCells(image, grid, palette, {0, 0}, {ArenaColumns - 1, ArenaRows - 1});
  return image;
}

void repaintCells(Image& image, const LevelGrid& grid, const LevelPalette& palette,
                  levels::GridCell first, levels::GridCell last) {
  const int left = std::max(first.column, 0) * CellSize;
  const int top = std::max(first.row, 0) * CellSize;
  const int right = (std::min(last.column, ArenaColumns - 1) + 1) * CellSize;
  const int bottom = (std::min(last.row, ArenaRows - 1) + 1) * CellSize;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const bool wall = grid.wall(x / CellSize, y / CellSize);
      const Tone t = wall ? wallPixelTone(grid, palette, x, y) : floorPixel(grid, palette, x, y);
      image.at(x, y) = toRgb(t * vignette(x, y));
    }
  }
}

}  // namespace art
