#pragma once
// Paints a level's background from its wall grid, so the walls a player sees are exactly the
// walls the game uses: floor tiles with grout and wear, walls as bevelled stone blocks lit
// from the top left, casting a soft shadow onto the floor below and to the right.
#include <cstdint>

#include "level_art/rgb_image.h"
#include "levels/level_grid.h"

namespace art {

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
Image paintLevel(const levels::LevelGrid& grid, const LevelPalette& palette);

// Paints again the cells from `first` to `last` (both included, clipped to the arena) of a
// picture that paintLevel made, after the grid changed there; the pixels come out as paintLevel
// would paint them. A cell's look depends on its neighbours (edges, shadows), so after a change
// of some cells, paint them and the cells around them.
void repaintCells(Image& image, const levels::LevelGrid& grid, const LevelPalette& palette,
                  levels::GridCell first, levels::GridCell last);

}  // namespace art
