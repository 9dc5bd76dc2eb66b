#pragma once
// Blood splats for the arena floor: irregular dark-red blobs with droplets, on pure white,
// which the game leaves out when it draws them.
#include <cstdint>

#include "level_art/rgb_image.h"

namespace assetgen {

using art::Image;
using art::Rgb;
using art::Tone;

constexpr int SplatSize = 23;

// A 23 x 23 splat; each seed gives a different one. Blood pixels are never white, and the
// splat stays inside a circle of radius 11 around the centre, so the corners stay white.
Image paintBloodSplat(std::uint32_t seed);

}  // namespace assetgen
