#pragma once
// A skull seen from the front, drawn from distance functions and shaded as old bone lit from
// the top left, with a faint red glow deep in the eye sockets.
#include "level_art/rgb_image.h"

namespace assetgen {

using art::Image;
using art::Rgb;
using art::Tone;

// Paints the skull onto the image with its centre at (cx, cy); it spans about 190 x 230
// pixels at scale 1. Edges are smoothed, and a soft shadow falls below and to the right.
void paintSkull(Image& image, double cx, double cy, double scale);

}  // namespace assetgen
