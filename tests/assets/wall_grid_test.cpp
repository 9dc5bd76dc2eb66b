// The generator's own guards on the grids it writes.
#include "assetgen/wall_grid.h"

#include <gtest/gtest.h>

#include "levels/grid_text.h"

#include <stdexcept>
#include <string>

namespace {

using assetgen::fairnessProblem;
using assetgen::gridFromTopHalf;
using assetgen::WallGrid;

constexpr std::string_view Open = "...............................";

std::array<std::string_view, 12> openHalf() {
  std::array<std::string_view, 12> rows;
  rows.fill(Open);
  return rows;
}

TEST(WallGrid, TopHalfIsTurnedHalfATurnIntoTheBottom) {
  auto rows = openHalf();
  rows[1] = "..#............................";
  const WallGrid grid = gridFromTopHalf(rows);
  EXPECT_TRUE(grid.wall(2, 1));
  EXPECT_TRUE(grid.wall(28, 22));
  EXPECT_FALSE(grid.wall(28, 1));
  EXPECT_FALSE(grid.wall(2, 22));
}

TEST(WallGrid, RejectsMalformedRows) {
  const std::string_view tooShort = "..............................";
  const std::string_view unknown = "..............x................";
  for (std::string_view bad : {tooShort, unknown}) {
    auto rows = openHalf();
    rows[5] = bad;
    EXPECT_THROW(gridFromTopHalf(rows), std::invalid_argument) << bad;
  }
}

TEST(WallGrid, FairnessFindsWalledStartsAndUnreachableFloor) {
  struct Case {
    const char* what;
    std::string_view row0;
    std::string_view row1;
    bool fair;
  };
  const Case cases[] = {
      {"open", Open, Open, true},
      {"start walled", "#..............................", Open, false},
      // The start cell shut in by walls right and below: its turned copy is shut in too.
      {"start shut in", ".#.............................", "#..............................",
       false},
      {"pocket", "..........#.#..................", "...........#...................", false},
  };
  for (const Case& c : cases) {
    auto rows = openHalf();
    rows[0] = c.row0;
    rows[1] = c.row1;
    EXPECT_EQ(fairnessProblem(gridFromTopHalf(rows)).empty(), c.fair) << c.what;
  }
}

TEST(WallGrid, TextHas24LinesOf31Values) {
  auto rows = openHalf();
  rows[0] = ".#.............................";
  const std::string text = levels::gridText(gridFromTopHalf(rows));
  EXPECT_EQ(text.substr(0, 8), "0 1 0 0 ");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
  EXPECT_EQ(text.size(), std::size_t(24 * (31 * 2)));
}

}  // namespace
