#include "game/levels/level_grid.h"

namespace game {

LevelGrid levelGridOf(const WallMap& walls) {
  LevelGrid grid;
  for (int row = 0; row < ArenaRows; ++row) {
    for (int column = 0; column < ArenaColumns; ++column)
      grid.set({column, row}, walls[std::size_t(wallIndex(column, row))] != 0);
  }
  return grid;
}

}  // namespace game
