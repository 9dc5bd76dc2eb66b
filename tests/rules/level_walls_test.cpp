// A level's walls placed in a match's arena: every value where its cell is, the ring untouched.
#include "game/rules/level_walls.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LevelWalls, EachValueLandsInItsCellAndTheRingStays) {
  levels::LevelGrid grid;
  // Distinct values in cells a transposed or shifted placement would swap.
  for (int row = 0; row < ArenaRows; ++row)
    for (int column = 0; column < ArenaColumns; ++column)
      grid.cells[std::size_t(row)][std::size_t(column)] = std::uint8_t((row * 7 + column * 3) % 5);
  grid.cells[0][30] = 255;
  grid.cells[23][0] = 2;
  WallMap walls;
  walls.fill(9);
  placeLevelWalls(walls, grid);
  for (int row = 0; row < ArenaRows; ++row)
    for (int column = 0; column < ArenaColumns; ++column)
      ASSERT_EQ(walls[std::size_t(wallIndex(column, row))], grid.value(column, row))
          << "column " << column << ", row " << row;
  for (int c = 0; c < WallColumns; ++c) {
    EXPECT_EQ(walls[std::size_t(wallGridIndex(c, 0))], 9);
    EXPECT_EQ(walls[std::size_t(wallGridIndex(c, WallRows - 1))], 9);
  }
  for (int r = 0; r < WallRows; ++r) {
    EXPECT_EQ(walls[std::size_t(wallGridIndex(0, r))], 9);
    EXPECT_EQ(walls[std::size_t(wallGridIndex(WallColumns - 1, r))], 9);
  }
}

}  // namespace
}  // namespace game
