#pragma once
// The grid file of a level: integers separated by any run of characters 0 to 32, read row by
// row into the 31 x 24 cells of a LevelGrid, the lowest 8 bits of each value kept. The text ends
// at its last byte or at a character 26; values it does not give are 0, free floor, so a file of
// 31 values fills row 0 and leaves the rest free. What follows the 744th value is never read.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "levels/level_grid.h"

namespace levels {

// No grid file is read past this size, so a stranger's file cannot take the memory.
constexpr std::uintmax_t LargestGridFile = std::uintmax_t(16) << 20;

// The grid in `text`, taken whole or not at all: a token that is no integer throws common::Error
// "Invalid numeric input." with a second line naming `fileName`, the value's number, its row and
// its column.
LevelGrid parseGrid(std::span<const std::uint8_t> text, const std::string& fileName);

// The bytes of the grid file at `path`. Throws common::Error in the system's words, with a
// second line naming the file:
//   "File not found."   no such file
//   "Access denied."    a folder, a file that cannot be read, or one larger than LargestGridFile
std::vector<std::uint8_t> readGridBytes(const std::string& path);

// readGridBytes, then parseGrid.
LevelGrid readGridFile(const std::string& path);

}  // namespace levels
