#pragma once
// A level's walls placed in the arena of a match.
#include "game/rules/match_state.h"
#include "levels/level_grid.h"

namespace game {

static_assert(Player1StartX == levels::Player1StartCell.column * CellSize &&
              Player1StartY == levels::Player1StartCell.row * CellSize &&
              Player2StartX == levels::Player2StartCell.column * CellSize &&
              Player2StartY == levels::Player2StartCell.row * CellSize);

// The grid's values into the arena's cells of `walls`; the ring around them stays as it is.
void placeLevelWalls(WallMap& walls, const levels::LevelGrid& grid);

}  // namespace game
