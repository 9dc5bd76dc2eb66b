// The grid text the editor and the generator write, read back by the game's own reader.
#include "game/levels/grid_text.h"

#include <gtest/gtest.h>

#include "game/levels/grid_file.h"
#include "game/levels/level_grid.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

TEST(GridText, TheGamesReaderTakesItBackCellForCell) {
  LevelGrid grid;
  // Cells that a transposed or shifted writer would misplace: corners, edges, a diagonal.
  for (GridCell c : {GridCell{1, 0}, GridCell{30, 0}, GridCell{0, 23}, GridCell{29, 23},
                     GridCell{7, 3}, GridCell{3, 7}, GridCell{15, 12}})
    grid.set(c, true);
  testing_support::TempFolder folder;
  folder.write("level.txt", gridText(grid));
  WallMap walls;
  walls.fill(7);
  readWallGrid(folder / "level.txt", walls);
  EXPECT_EQ(levelGridOf(walls), grid);
  // The ring stays as it was: the reader fills only the arena.
  EXPECT_EQ(walls[std::size_t(wallIndex(-1, -1))], 7);
}

TEST(GridText, AnyNonZeroByteOfAWallMapIsAWall) {
  WallMap walls{};
  walls[std::size_t(wallIndex(4, 5))] = 2;
  walls[std::size_t(wallIndex(5, 5))] = 255;
  const LevelGrid grid = levelGridOf(walls);
  EXPECT_TRUE(grid.wall(4, 5));
  EXPECT_TRUE(grid.wall(5, 5));
  EXPECT_FALSE(grid.wall(6, 5));
  EXPECT_EQ(gridText(grid).substr(2 * (5 * 31 + 4), 5), "1 1 0");
}

}  // namespace
}  // namespace game
