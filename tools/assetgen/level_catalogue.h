#pragma once
// The levels of the default install: each a name, a fair wall grid and the palette its
// background is painted in.
#include <string>
#include <vector>

#include "level_art/level_painter.h"
#include "wall_grid.h"

namespace assetgen {

struct Level {
  std::string name;  // lower case: the file names are NAME.bmp and NAME.txt
  WallGrid grid;
  art::LevelPalette palette;
};

std::vector<Level> defaultLevels();

}  // namespace assetgen
