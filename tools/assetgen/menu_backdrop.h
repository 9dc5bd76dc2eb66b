#pragma once
// The launcher's 800 x 600 background: a dark stone wall with a skull between two crossed
// laser beams, under a pale parchment band that carries the menu's black lettering.
#include "level_art/rgb_image.h"

namespace assetgen {

using art::Image;
using art::Rgb;
using art::Tone;

constexpr int BackdropWidth = 800;
constexpr int BackdropHeight = 600;

// Where the menu's entries are written: the band is light everywhere inside this rectangle.
constexpr int TextLeft = 30;
constexpr int TextRight = 775;
constexpr int TextTop = 30;
constexpr int TextBottom = 244;

Image paintMenuBackdrop();

}  // namespace assetgen
