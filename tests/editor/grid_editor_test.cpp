// Editing a grid with the mouse: strokes, the cells between reported points, the mirror, the
// start cells kept free, and undo and redo by whole strokes.
#include "editor/grid_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace editor {
namespace {

using levels::GridCell;
using levels::LevelGrid;

// One mouse stroke as the grid editor receives it.
struct Stroke {
  Brush brush;
  std::vector<GridCell> points;  // press at the first, drags to the others, then release
};

// Replays a stroke: press at the first point, drag to each of the others, release.
void apply(GridEditor& e, const Stroke& s) {
  e.press(s.points.front(), s.brush);
  for (std::size_t i = 1; i < s.points.size(); ++i) e.drag(s.points[i]);
  e.release();
}

// Walls in row order, then column order, the order in which the cases list them.
std::vector<GridCell> wallsOf(const LevelGrid& grid) {
  std::vector<GridCell> walls;
  for (int r = 0; r < levels::ArenaRows; ++r) {
    for (int c = 0; c < levels::ArenaColumns; ++c) {
      if (grid.wall(c, r)) walls.push_back({c, r});
    }
  }
  return walls;
}

// Cells of row r from column `from` to column `to`, both included.
std::vector<GridCell> row(int r, int from, int to) {
  std::vector<GridCell> cells;
  for (int c = from; c <= to; ++c) cells.push_back({c, r});
  return cells;
}

TEST(GridEditor, StrokesSetTheCellsTheyPass) {
  struct Case {
    const char* what;
    bool mirror;
    std::vector<Stroke> strokes;
    std::vector<GridCell> walls;  // row by row
  };
  // Worked points: a steep drag from (5, 0) to (6, 3) passes columns 5, 5.33, 5.67 and 6, rounded
  // to 5, 5, 6, 6; the start cells (0, 0) and (30, 23) are never walled; the mirror turns (c, r)
  // into (30 - c, 23 - r), so (3, 4) gives (27, 19) and (1, 0) gives (29, 23); cells past column
  // 30 or left of 0 are dropped.
  const Case cases[] = {
      {"one click", false, {{Brush::Wall, {{3, 4}}}}, {{3, 4}}},
      {"a fast drag fills the cells between",
       false,
       {{Brush::Wall, {{2, 10}, {6, 10}}}},
       row(10, 2, 6)},
      {"a diagonal drag",
       false,
       {{Brush::Wall, {{0, 5}, {3, 8}}}},
       {{0, 5}, {1, 6}, {2, 7}, {3, 8}}},
      {"a steep drag rounds to the nearest cells",
       false,
       {{Brush::Wall, {{5, 0}, {6, 3}}}},
       {{5, 0}, {5, 1}, {6, 2}, {6, 3}}},
      {"a drag back and forth",
       false,
       {{Brush::Wall, {{1, 1}, {3, 1}, {2, 1}, {2, 2}}}},
       {{1, 1}, {2, 1}, {3, 1}, {2, 2}}},
      {"floor clears walls",
       false,
       {{Brush::Wall, {{0, 3}, {5, 3}}}, {Brush::Floor, {{2, 3}, {3, 3}}}},
       {{0, 3}, {1, 3}, {4, 3}, {5, 3}}},
      {"start cells stay free",
       false,
       {{Brush::Wall, {{0, 0}, {2, 0}}}, {Brush::Wall, {{30, 23}}}},
       {{1, 0}, {2, 0}}},
      {"cells off the arena are left out", false, {{Brush::Wall, {{-3, 2}, {1, 2}}}}, row(2, 0, 1)},
      {"a drag off the arena and back",
       false,
       {{Brush::Wall, {{29, 6}, {33, 6}, {33, 7}, {30, 7}}}},
       {{29, 6}, {30, 6}, {30, 7}}},
      {"the mirror sets the turned cell too", true, {{Brush::Wall, {{3, 4}}}}, {{3, 4}, {27, 19}}},
      {"the mirror clears the turned cell too",
       true,
       {{Brush::Wall, {{3, 4}}}, {Brush::Floor, {{27, 19}}}},
       {}},
      {"the mirror keeps the other start free",
       true,
       {{Brush::Wall, {{1, 0}, {0, 0}}}},
       {{1, 0}, {29, 23}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh editor for each case, with the mirror set before the first stroke.
    GridEditor e;
    e.mirror = c.mirror;
    for (const Stroke& s : c.strokes) apply(e, s);
    EXPECT_EQ(wallsOf(e.grid()), c.walls);
  }
}

TEST(GridEditor, UndoAndRedoTakeWholeStrokes) {
  GridEditor e;
  apply(e, {Brush::Wall, {{0, 5}, {4, 5}}});
  const LevelGrid afterFirst = e.grid();
  apply(e, {Brush::Wall, {{0, 7}, {4, 7}}});
  const LevelGrid afterSecond = e.grid();
  // A click that changes nothing is no step of its own.
  apply(e, {Brush::Floor, {{10, 10}}});

  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.grid(), afterFirst);
  EXPECT_TRUE(e.undo());
  EXPECT_EQ(e.grid(), LevelGrid{});
  EXPECT_FALSE(e.undo());
  EXPECT_FALSE(e.canUndo());
  EXPECT_TRUE(e.redo());
  EXPECT_TRUE(e.redo());
  EXPECT_EQ(e.grid(), afterSecond);
  EXPECT_FALSE(e.redo());

  // A new stroke after an undo drops what could have been redone.
  EXPECT_TRUE(e.undo());
  apply(e, {Brush::Wall, {{8, 8}}});
  EXPECT_FALSE(e.canRedo());
  EXPECT_TRUE(e.grid().wall(8, 8));
  EXPECT_FALSE(e.grid().wall(0, 7));
}

TEST(GridEditor, UndoDuringAStrokeEndsItAndTakesItBack) {
  GridEditor e;
  // The press and drag are not released; undo closes the stroke and takes its cells back.
  e.press({2, 2}, Brush::Wall);
  e.drag({5, 2});
  EXPECT_TRUE(e.canUndo());
  EXPECT_TRUE(e.undo());
  EXPECT_FALSE(e.stroking());
  EXPECT_EQ(e.grid(), LevelGrid{});
  // The drag that follows belongs to no stroke.
  e.drag({9, 9});
  EXPECT_EQ(e.grid(), LevelGrid{});
}

TEST(GridEditor, ResetStartsTheHistoryAnewAndHistoryIsBounded) {
  GridEditor e;
  for (std::size_t i = 0; i < GridEditor::HistoryLimit + 5; ++i) {
    // Each stroke walls one cell from column 1 to 29 and row 1 down, away from the start cells;
    // five more strokes than the limit leave only HistoryLimit to undo.
    apply(e, {Brush::Wall, {{int(i % 29) + 1, int(i / 29) + 1}}});
  }
  std::size_t undone = 0;
  while (e.undo()) ++undone;
  EXPECT_EQ(undone, GridEditor::HistoryLimit);

  LevelGrid opened;
  opened.set({4, 4}, true);
  // Reset takes the given grid and clears both undo and redo.
  e.reset(opened);
  EXPECT_FALSE(e.canUndo());
  EXPECT_FALSE(e.canRedo());
  EXPECT_EQ(e.grid(), opened);
}

}  // namespace
}  // namespace editor
