#include "common/bmp_encoder.h"

#include <limits>

#include "common/little_endian.h"

namespace common {
namespace {

constexpr std::uint32_t HeadersSize = 14 + 40;  // file header and BITMAPINFOHEADER
constexpr std::uint32_t PixelsPerMetre = 3780;  // 96 dots per inch

}  // namespace

std::vector<std::uint8_t> encodeBmp24(int width, int height,
                                      const std::function<BmpPixel(int x, int y)>& pixelAt) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
  const std::size_t imageSize = stride * std::size_t(height);
  if (HeadersSize + imageSize > std::numeric_limits<std::uint32_t>::max()) return {};

  std::vector<std::uint8_t> out;
  out.reserve(HeadersSize + imageSize);
  out.push_back('B');
  out.push_back('M');
  putLittle32(out, std::uint32_t(HeadersSize + imageSize));
  putLittle32(out, 0);
  putLittle32(out, HeadersSize);
  putLittle32(out, 40);
  putLittle32(out, std::uint32_t(width));
  putLittle32(out, std::uint32_t(height));  // positive: the bottom row comes first
  putLittle16(out, 1);
  putLittle16(out, 24);
  putLittle32(out, 0);  // no compression
  putLittle32(out, std::uint32_t(imageSize));
  putLittle32(out, PixelsPerMetre);
  putLittle32(out, PixelsPerMetre);
  putLittle32(out, 0);
  putLittle32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const BmpPixel p = pixelAt(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    out.resize(out.size() + stride - std::size_t(width) * 3, 0);
  }
  return out;
}

}  // namespace common
