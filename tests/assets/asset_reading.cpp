#include "tests/assets/asset_reading.h"

#include <fstream>
#include <stdexcept>

#include "common/little_endian.h"

namespace assettest {
namespace {

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
  if (at + std::size_t(size) > b.size()) throw std::runtime_error("file ends inside a header");
  return size == 2 ? common::little16(b.data() + at) : common::little32(b.data() + at);
}

void require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

}  // namespace

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  require(bool(in), "cannot open " + path);
  std::vector<std::uint8_t> bytes(std::size_t(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  require(bool(in), "cannot read " + path);
  return bytes;
}

art::Image decodeBmp24(const std::vector<std::uint8_t>& b) {
  require(b.size() >= 54 && b[0] == 'B' && b[1] == 'M', "not a bitmap");
  require(le(b, 2, 4) == b.size(), "file size field disagrees with the file");
  const std::uint32_t offset = le(b, 10, 4);
  require(le(b, 14, 4) >= 40, "header too small");
  const int width = int(le(b, 18, 4));
  const int height = int(le(b, 22, 4));
  require(width > 0 && height > 0, "expected a bottom-up picture");
  require(le(b, 26, 2) == 1 && le(b, 28, 2) == 24 && le(b, 30, 4) == 0,
          "expected 24 bits per pixel, uncompressed");
  const std::size_t row = (std::size_t(width) * 3 + 3) / 4 * 4;
  require(offset + row * std::size_t(height) == b.size(), "pixel data has the wrong size");
  art::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    const std::size_t start = offset + row * std::size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t p = start + std::size_t(x) * 3;
      image.at(x, y) = {b[p + 2], b[p + 1], b[p]};
    }
  }
  return image;
}

art::Image readBmp24(const std::string& path) {
  return decodeBmp24(readBytes(path));
}

PcmSound readPcmWav(const std::string& path) {
  const std::vector<std::uint8_t> b = readBytes(path);
  auto tag = [&](std::size_t at) {
    return std::string(b.begin() + long(at), b.begin() + long(at) + 4);
  };
  require(b.size() >= 12 && tag(0) == "RIFF" && tag(8) == "WAVE", "not RIFF/WAVE");
  require(le(b, 4, 4) + 8 == b.size(), "RIFF size disagrees with the file");
  PcmSound sound;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = tag(at);
    const std::uint32_t size = le(b, at + 4, 4);
    require(at + 8 + size <= b.size(), "chunk " + id + " runs past the end");
    if (id == "fmt ") {
      require(le(b, at + 8, 2) == 1, "not PCM");
      sound.channels = int(le(b, at + 10, 2));
      sound.sampleRate = int(le(b, at + 12, 4));
      sound.bitsPerSample = int(le(b, at + 22, 2));
      require(le(b, at + 20, 2) == std::uint32_t(sound.channels * sound.bitsPerSample / 8),
              "block align disagrees with the format");
      require(le(b, at + 16, 4) == std::uint32_t(sound.sampleRate) * le(b, at + 20, 2),
              "byte rate disagrees with the format");
      haveFormat = true;
    } else if (id == "data") {
      require(haveFormat && sound.bitsPerSample == 16, "data before a 16-bit format");
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        sound.samples.push_back(std::int16_t(le(b, at + 8 + i, 2)));
      }
    }
    at += 8 + size + (size & 1);
  }
  require(haveFormat, "no format chunk");
  return sound;
}

double luminance(art::Rgb c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

}  // namespace assettest
