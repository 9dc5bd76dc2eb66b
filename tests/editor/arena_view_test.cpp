// The picture the editor shows: walls hatched, cut-off floor red, start cells framed, cell lines,
// and the background everywhere else.
#include "editor/arena_view.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

using levels::GridCell;

constexpr plat::Color Grey = plat::rgb(100, 100, 100);

TEST(ArenaView, MarksWallsCutOffFloorStartsAndCellLines) {
  levels::LevelGrid grid;
  for (GridCell c : {GridCell{4, 5}, GridCell{6, 5}, GridCell{5, 4}, GridCell{5, 6}})
    grid.set(c, true);
  const plat::Picture view =
      composeArenaView(plat::Picture::filled(713, 552, Grey), grid, levels::checkLevel(grid));
  ASSERT_EQ(view.width, 713);
  ASSERT_EQ(view.height, 552);
  auto at = [&](GridCell c, int x, int y) { return view.at(c.column * 23 + x, c.row * 23 + y); };
  struct Case {
    const char* what;
    GridCell cell;
    int x, y;
    plat::Color expected;
  };
  const Case cases[] = {
      {"floor: the background", {10, 10}, 11, 11, Grey},
      {"wall, between its hatches", {4, 5}, 5, 5, Grey},
      {"wall, on a hatch", {4, 5}, 6, 6, plat::rgb(130, 160, 193)},
      {"cut-off floor", {5, 5}, 11, 11, plat::rgb(165, 65, 65)},
      {"a cell line", {10, 10}, 0, 11, plat::rgb(65, 65, 65)},
      {"player 1's frame", {0, 0}, 21, 11, Player1Mark},
      {"player 2's frame", {30, 23}, 1, 11, Player2Mark},
      {"player 2's digit", {30, 23}, 7, 4, Player2Mark},
  };
  for (const Case& c : cases)
    EXPECT_EQ(at(c.cell, c.x, c.y), c.expected)
        << c.what << std::hex << " 0x" << at(c.cell, c.x, c.y);
}

TEST(ArenaView, ASmallerBackgroundLeavesBlackBeyondIt) {
  const plat::Picture view =
      composeArenaView(plat::Picture::filled(100, 50, Grey), {}, levels::checkLevel({}));
  EXPECT_EQ(view.at(50, 30), Grey);
  EXPECT_EQ(view.at(150, 30), plat::Black);
  EXPECT_EQ(view.at(50, 60), plat::Black);
}

}  // namespace
}  // namespace editor
