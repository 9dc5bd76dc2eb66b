#pragma once
// The one writer of Windows bitmaps: 24 bits per pixel, uncompressed, rows bottom-up, as the
// programs' own pictures and the default levels are stored.
#include <cstdint>
#include <functional>
#include <vector>

namespace common {

struct BmpPixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// The whole file; empty when the size is not positive or the file would pass 4 GiB.
std::vector<std::uint8_t> encodeBmp24(int width, int height,
                                      const std::function<BmpPixel(int x, int y)>& pixelAt);

}  // namespace common
