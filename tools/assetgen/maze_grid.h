#pragma once
// A maze arena: a maze in the top half, the same maze turned half a turn in the bottom half,
// and an open hall between them. A few extra openings give the maze loops, so a chase has
// more than one way round.
#include <cstdint>

#include "wall_grid.h"

namespace assetgen {

WallGrid mazeGrid(std::uint32_t seed);

}  // namespace assetgen
