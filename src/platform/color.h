#pragma once
#include <cstdint>

namespace plat {

// 0x00BBGGRR: red in the lowest byte.
using Color = std::uint32_t;

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0x0000FF;
constexpr Color Blue = 0xFF0000;
constexpr Color Yellow = 0x00FFFF;

constexpr std::uint8_t redOf(Color c) {
  return c & 0xFF;
}
constexpr std::uint8_t greenOf(Color c) {
  return (c >> 8) & 0xFF;
}
constexpr std::uint8_t blueOf(Color c) {
  return (c >> 16) & 0xFF;
}
constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Color(r) | Color(g) << 8 | Color(b) << 16;
}

// The 16-bit pixel (RGB565) that shows a colour: each channel reduced to the nearest level.
constexpr std::uint16_t to565(Color c) {
  auto level = [](unsigned v, unsigned max) { return (v * max + 127) / 255; };
  return std::uint16_t(level(redOf(c), 31) << 11 | level(greenOf(c), 63) << 5 |
                       level(blueOf(c), 31));
}

}  // namespace plat
