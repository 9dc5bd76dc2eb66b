#pragma once
// Independent readers for the generated files, strict about the formats the programs expect.
#include <cstdint>
#include <string>
#include <vector>

#include "level_art/rgb_image.h"

namespace assettest {

std::vector<std::uint8_t> readBytes(const std::string& path);

// A 24-bit uncompressed Windows bitmap; throws std::runtime_error on anything else.
art::Image decodeBmp24(const std::vector<std::uint8_t>& bytes);
art::Image readBmp24(const std::string& path);

struct PcmSound {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;  // interleaved
};

// A RIFF/WAVE file of 16-bit PCM; throws std::runtime_error on anything else.
PcmSound readPcmWav(const std::string& path);

double luminance(art::Rgb c);

}  // namespace assettest
