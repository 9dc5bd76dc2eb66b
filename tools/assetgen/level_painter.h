#pragma once
// Paints a level's background from its wall grid, so the walls a player sees are exactly the
// walls the game uses: floor tiles with grout and wear, walls as bevelled stone blocks lit
// from the top left, casting a soft shadow onto the floor below and to the right.
#include <cstdint>

#include "rgb_image.h"
#include "wall_grid.h"

namespace assetgen {

struct LevelPalette {
  Tone floor;       // the tiles
  Tone floorStain;  // broad patches of wear over the tiles
  Tone grout;       // lines between tiles
  Tone wall;        // face of a stone block
  Tone wallLight;   // its lit top and left edges
  Tone wallDark;    // its shaded bottom and right edges
  std::uint32_t seed = 0;
};

// 713 x 552 pixels: 31 x 24 cells of 23.
Image paintLevel(const WallGrid& grid, const LevelPalette& palette);

}  // namespace assetgen
