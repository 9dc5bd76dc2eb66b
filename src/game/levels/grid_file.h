#pragma once
// The grid file of a level: integers separated by any run of characters 0 to 32, read row by
// row into the 31 x 24 inner cells of WallMap. The ring around the arena is never written.
#include <string>

#include "game/rules/match_state.h"

namespace game {

// Reads the grid at `path` into `walls`, storing the lowest 8 bits of each value. The end of
// the file, or a character 26, gives 0 for every value still to read. Throws plat::Error
// "File not found" when there is no such file, "Access denied" when it cannot be read, and
// "Invalid numeric input" at a value that is no integer: the cells read before it keep their
// new values, the rest their old ones.
void readWallGrid(const std::string& path, WallMap& walls);

}  // namespace game
