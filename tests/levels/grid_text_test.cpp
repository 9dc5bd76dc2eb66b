// The grid text the editor and the generator write, read back by the game's own reader.
#include "levels/grid_text.h"

#include <gtest/gtest.h>

#include "levels/grid_file.h"
#include "levels/level_grid.h"
#include "tests/support/temp_folder.h"

namespace levels {
namespace {

TEST(GridText, TheGamesReaderTakesItBackCellForCell) {
  LevelGrid grid;
  // Cells that a transposed or shifted writer would misplace: corners, edges, a diagonal.
  for (GridCell c : {GridCell{1, 0}, GridCell{30, 0}, GridCell{0, 23}, GridCell{29, 23},
                     GridCell{7, 3}, GridCell{3, 7}, GridCell{15, 12}})
    grid.set(c, true);
  testing_support::TempFolder folder;
  folder.write("level.txt", gridText(grid));
  EXPECT_EQ(readGridFile(folder / "level.txt"), grid);
}

// The editor keeps walls as 1: a grid file's other wall values are written as 1.
TEST(GridText, AnyNonZeroValueIsWrittenAsAWall) {
  LevelGrid grid;
  grid.cells[5][4] = 2;
  grid.cells[5][5] = 255;
  EXPECT_TRUE(grid.wall(4, 5));
  EXPECT_TRUE(grid.wall(5, 5));
  EXPECT_FALSE(grid.wall(6, 5));
  EXPECT_EQ(gridText(grid).substr(2 * (5 * 31 + 4), 5), "1 1 0");
  const LevelGrid plain = plainWalls(grid);
  EXPECT_EQ(plain.value(4, 5), 1);
  EXPECT_EQ(plain.value(5, 5), 1);
  EXPECT_EQ(gridText(plain), gridText(grid));
}

}  // namespace
}  // namespace levels
