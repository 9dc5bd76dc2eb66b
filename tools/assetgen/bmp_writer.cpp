#include "bmp_writer.h"

#include "file_output.h"
#include "little_endian.h"

namespace assetgen {

std::vector<std::uint8_t> encodeBmp(const Image& image) {
  const std::uint32_t rowBytes = (std::uint32_t(image.width) * 3 + 3) & ~3u;
  const std::uint32_t dataBytes = rowBytes * std::uint32_t(image.height);
  const std::uint32_t headerBytes = 14 + 40;
  std::vector<std::uint8_t> out;
  out.reserve(headerBytes + dataBytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, headerBytes + dataBytes);
  put32(out, 0);
  put32(out, headerBytes);
  put32(out, 40);  // BITMAPINFOHEADER
  put32(out, std::uint32_t(image.width));
  put32(out, std::uint32_t(image.height));  // positive: bottom row first
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, dataBytes);
  put32(out, 3780);  // 96 dots per inch
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (std::uint32_t pad = std::uint32_t(image.width) * 3; pad < rowBytes; ++pad) {
      out.push_back(0);
    }
  }
  return out;
}

void writeBmp(const Image& image, const std::string& path) {
  writeFile(path, encodeBmp(image));
}

}  // namespace assetgen
