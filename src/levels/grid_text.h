#pragma once
// The one writer of grid files: 24 lines of 31 values separated by blanks, 0 floor and 1 wall,
// which the game's reader (grid_file.h) takes back cell for cell.
#include <string>

#include "levels/level_grid.h"

namespace levels {

std::string gridText(const LevelGrid& grid);

}  // namespace levels
