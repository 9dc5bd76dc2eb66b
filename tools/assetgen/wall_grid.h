#pragma once
// The generator's way of drawing a level's grid: the top half as text, turned half a turn into
// the bottom half, and its guard that a default level is fair to both players.
#include <array>
#include <string>
#include <string_view>

#include "levels/level_grid.h"

namespace assetgen {

using levels::ArenaColumns;
using levels::ArenaRows;
using levels::CellSize;
using WallGrid = levels::LevelGrid;

// Builds a grid from its top twelve rows ('#' wall, '.' floor); the bottom twelve are the top
// turned half a turn, so both players' corners see the same arena. Throws
// std::invalid_argument on a row of the wrong length or an unknown character.
WallGrid gridFromTopHalf(const std::array<std::string_view, ArenaRows / 2>& rows);

// Empty when the grid passes the level checks (level_checks.h); otherwise the first failed
// check: a start cell walled, or floor that a start cannot reach.
std::string fairnessProblem(const WallGrid& grid);

}  // namespace assetgen
