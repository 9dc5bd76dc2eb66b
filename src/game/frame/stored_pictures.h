#pragma once
// The pictures the game keeps inside the program, drawn by code: the figure in its four facings
// and the two beam segments. All are 23 x 23, 24-bit, on white (the transparent colour).
#include <array>

#include "platform/picture.h"

namespace game {

// Items 0..3 of a figure set: facing right, down, left, up.
std::array<plat::Picture, 4> figurePictures();
// Item 0 horizontal, item 1 vertical.
plat::Picture beamPicture(bool vertical);

}  // namespace game
