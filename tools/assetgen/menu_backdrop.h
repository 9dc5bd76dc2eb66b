#pragma once
// The launcher's 800 x 600 background: a dark stone wall with a skull between two crossed
// laser beams, under a pale parchment band that carries the menu's black lettering.
#include "rgb_image.h"

namespace assetgen {

constexpr int kBackdropWidth = 800;
constexpr int kBackdropHeight = 600;

// Where the menu's entries are written: the band is light everywhere inside this rectangle.
constexpr int kTextLeft = 30;
constexpr int kTextRight = 775;
constexpr int kTextTop = 30;
constexpr int kTextBottom = 244;

Image paintMenuBackdrop();

}  // namespace assetgen
