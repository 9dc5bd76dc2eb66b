#pragma once
// A 24-bit picture as the generator paints it, and the colour arithmetic the painters share.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// A colour with channels in 0..255 as reals, so shading can overshoot before it is clamped.
struct Tone {
  double r = 0;
  double g = 0;
  double b = 0;
};

inline Tone operator+(Tone a, Tone b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Tone operator*(Tone a, double k) {
  return {a.r * k, a.g * k, a.b * k};
}
inline Tone mix(Tone a, Tone b, double t) {
  return a * (1 - t) + b * t;
}
inline Tone lift(Tone a, double amount) {
  return {a.r + amount, a.g + amount, a.b + amount};
}
inline std::uint8_t channel(double v) {
  return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0));
}
inline Rgb toRgb(Tone t) {
  return {channel(t.r), channel(t.g), channel(t.b)};
}
inline Tone toTone(Rgb c) {
  return {double(c.r), double(c.g), double(c.b)};
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top

  Image() = default;
  Image(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  Rgb at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

}  // namespace art
