#include "levels/level_grid.h"

namespace levels {

LevelGrid plainWalls(const LevelGrid& grid) {
  LevelGrid plain;
  for (int row = 0; row < ArenaRows; ++row) {
    for (int column = 0; column < ArenaColumns; ++column)
      plain.set({column, row}, grid.wall(column, row));
  }
  return plain;
}

}  // namespace levels
