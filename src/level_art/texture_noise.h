#pragma once
// Position-hashed noise for textures: the same (x, y, seed) always gives the same value, so
// painters need no shared generator state.
#include <cmath>
#include <cstdint>

namespace art {

// In [0, 1).
inline double hashNoise(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return double(h >> 8) / double(1u << 24);
}

// Smoothly interpolated value noise in [0, 1) with features about one unit apart.
inline double valueNoise(double x, double y, std::uint32_t seed) {
  const int x0 = int(std::floor(x));
  const int y0 = int(std::floor(y));
  const double fx = x - x0;
  const double fy = y - y0;
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double top = hashNoise(x0, y0, seed) * (1 - sx) + hashNoise(x0 + 1, y0, seed) * sx;
  const double bottom =
      hashNoise(x0, y0 + 1, seed) * (1 - sx) + hashNoise(x0 + 1, y0 + 1, seed) * sx;
  return top * (1 - sy) + bottom * sy;
}

// Three octaves of value noise, in [0, 1).
inline double cloudNoise(double x, double y, std::uint32_t seed) {
  return 0.57 * valueNoise(x, y, seed) + 0.29 * valueNoise(2 * x, 2 * y, seed + 1) +
         0.14 * valueNoise(4 * x, 4 * y, seed + 2);
}

}  // namespace art
