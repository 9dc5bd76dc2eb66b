#pragma once
// The arena's wall grid as a level file stores it: 24 rows of 31 cells, 1 wall and 0 floor.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/arena_geometry.h"

namespace assetgen {

using game::ArenaColumns;
using game::ArenaRows;
using game::CellSize;

struct WallGrid {
  std::array<std::array<std::uint8_t, ArenaColumns>, ArenaRows> cells{};  // [row][column]

  bool wall(int column, int row) const { return cells[row][column] != 0; }
  // Cells off the arena count as wall, like the ring the game puts around it.
  bool wallOrOutside(int column, int row) const {
    return column < 0 || row < 0 || column >= ArenaColumns || row >= ArenaRows || wall(column, row);
  }
};

// Builds a grid from its top twelve rows ('#' wall, '.' floor); the bottom twelve are the top
// turned half a turn, so both players' corners see the same arena. Throws
// std::invalid_argument on a row of the wrong length or an unknown character.
WallGrid gridFromTopHalf(const std::array<std::string_view, ArenaRows / 2>& rows);

// Empty when the grid is fair to both players; otherwise why not: a start corner walled in, or
// a floor cell that cannot be reached from a start corner.
std::string fairnessProblem(const WallGrid& grid);

// The level file's text: 24 lines of 31 values separated by blanks.
std::string gridText(const WallGrid& grid);

}  // namespace assetgen
