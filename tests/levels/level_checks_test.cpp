// The checks of a level's grid: start cells, reach from both starts, counts.
#include "levels/level_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace levels {
namespace {

// A grid with walls at the given cells.
LevelGrid withWalls(const std::vector<GridCell>& walls) {
  LevelGrid grid;
  for (GridCell c : walls) grid.set(c, true);
  return grid;
}

std::vector<GridCell> column(int c, int fromRow, int toRow) {
  std::vector<GridCell> cells;
  for (int r = fromRow; r <= toRow; ++r) cells.push_back({c, r});
  return cells;
}

TEST(LevelChecks, FindStartCellsWalledAndFloorCutOff) {
  struct Case {
    const char* what;
    std::vector<GridCell> walls;
    bool start1Free, start2Free, joined;
    std::size_t cutOff;
    GridCell firstCutOff;
  };
  const Case cases[] = {
      {"open arena", {}, true, true, true, 0, {}},
      {"player 1's start a wall", {{0, 0}}, false, true, true, 0, {}},
      {"player 2's start a wall", {{30, 23}}, true, false, true, 0, {}},
      // Walls right of and below player 1's start: its pocket is the one cell it stands on.
      {"player 1 walled in", {{1, 0}, {0, 1}}, true, true, false, 1, {0, 0}},
      {"player 2 walled in", {{29, 23}, {30, 22}}, true, true, false, 1, {30, 23}},
      // A floor cell ringed by walls in the middle of the arena.
      {"island", {{9, 10}, {11, 10}, {10, 9}, {10, 11}}, true, true, true, 1, {10, 10}},
      // A wall from top to bottom: the smaller side (player 1's, 10 columns) is cut off.
      {"split arena", column(10, 0, 23), true, true, false, 240, {0, 0}},
      // The same wall with a gap joins both sides again.
      {"split with a door", column(10, 1, 23), true, true, true, 0, {}},
      // A walled start that can still step out is joined; only the start check fails.
      {"both starts walls", {{0, 0}, {30, 23}}, false, false, true, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LevelReport r = checkLevel(withWalls(c.walls));
    EXPECT_EQ(r.player1StartFree, c.start1Free);
    EXPECT_EQ(r.player2StartFree, c.start2Free);
    EXPECT_EQ(r.startsJoined, c.joined);
    ASSERT_EQ(r.cutOff.size(), c.cutOff);
    if (c.cutOff > 0) {
      EXPECT_EQ(r.cutOff.front(), c.firstCutOff);
    }
    EXPECT_EQ(r.walls, int(c.walls.size()));
    EXPECT_EQ(r.floors, ArenaColumns * ArenaRows - int(c.walls.size()));
    EXPECT_EQ(r.passed(), c.start1Free && c.start2Free && c.joined && c.cutOff == 0);
  }
}

TEST(LevelChecks, LinesNameWhatFailedAndWhere) {
  struct Case {
    const char* what;
    std::vector<GridCell> walls;
    std::vector<CheckLine> lines;
  };
  const Case cases[] = {
      {"open arena",
       {},
       {{true, "both start cells are free"},
        {true, "every floor cell is reachable from both starts"},
        {true, "0 wall cells, 744 floor cells"}}},
      {"player 2's start a wall",
       {{30, 23}},
       {{false, "player 2's start cell (row 24, column 31) is a wall"},
        {true, "every floor cell is reachable from both starts"},
        {true, "1 wall cells, 743 floor cells"}}},
      {"island",
       {{9, 10}, {11, 10}, {10, 9}, {10, 11}},
       {{true, "both start cells are free"},
        {false, "1 floor cell cannot be reached (the first at row 11, column 11)"},
        {true, "4 wall cells, 740 floor cells"}}},
      {"player 1 walled in",
       {{1, 0}, {0, 1}},
       {{true, "both start cells are free"},
        {false,
         "the start cells are not joined by floor; 1 floor cell is cut off (the first at row 1, "
         "column 1)"},
        {true, "2 wall cells, 742 floor cells"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<CheckLine> lines = describeChecks(checkLevel(withWalls(c.walls)));
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].passed, c.lines[i].passed) << i;
      EXPECT_EQ(lines[i].text, c.lines[i].text) << i;
    }
  }
}

}  // namespace
}  // namespace levels
