#pragma once
// Writes pictures as Windows bitmap files: 24 bits per pixel, uncompressed, bottom-up rows.
#include <cstdint>
#include <string>
#include <vector>

#include "level_art/rgb_image.h"

namespace assetgen {

using art::Image;
using art::Rgb;
using art::Tone;

std::vector<std::uint8_t> encodeBmp(const Image& image);
// Throws std::runtime_error naming the path when the file cannot be written.
void writeBmp(const Image& image, const std::string& path);

}  // namespace assetgen
