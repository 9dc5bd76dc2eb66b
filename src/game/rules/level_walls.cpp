#include "game/rules/level_walls.h"

namespace game {

void placeLevelWalls(WallMap& walls, const levels::LevelGrid& grid) {
  for (int row = 0; row < ArenaRows; ++row) {
    for (int column = 0; column < ArenaColumns; ++column)
      walls[std::size_t(wallIndex(column, row))] = grid.value(column, row);
  }
}

}  // namespace game
