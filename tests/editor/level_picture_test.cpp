// The picture a level is saved with: kept byte for byte, or painted and following the grid.
#include "editor/level_picture.h"

#include <gtest/gtest.h>

#include "common/bmp_encoder.h"
#include "level_art/level_painter.h"
#include "level_art/level_palettes.h"

namespace editor {
namespace {

using levels::GridCell;
using levels::LevelGrid;

std::vector<std::uint8_t> paintedFile(const LevelGrid& grid, std::size_t palette) {
  const art::Image image = art::paintLevel(grid, art::LevelPalettes[palette].palette);
  return common::encodeBmp24(image.width, image.height, [&image](int x, int y) {
    const art::Rgb c = image.at(x, y);
    return common::BmpPixel{c.r, c.g, c.b};
  });
}

// Painting only the changed cells and their neighbours must give the picture a whole painting
// of the final grid gives: the edges and shadows around a change move with it.
TEST(LevelPicture, APaintingFollowsTheGridAsAWholePaintingWould) {
  struct Change {
    std::vector<GridCell> walls, floors;
  };
  const std::vector<Change> changes = {
      {{{5, 5}}, {}},                              // a block alone
      {{{6, 5}, {5, 6}}, {}},                      // neighbours change its edges
      {{}, {{5, 5}}},                              // taken away: its shadow goes too
      {{{0, 3}, {30, 3}, {15, 0}, {15, 23}}, {}},  // at the arena's edges
  };
  LevelGrid grid;
  LevelPicture picture;
  picture.startPainted(grid);
  picture.setPalette(2, grid);
  for (const Change& change : changes) {
    const LevelGrid before = grid;
    for (GridCell c : change.walls) grid.set(c, true);
    for (GridCell c : change.floors) grid.set(c, false);
    picture.gridChanged(before, grid);
    ASSERT_EQ(picture.fileBytes(), paintedFile(grid, 2));
  }
  // Many cells at once (an undo of a long stroke) as well.
  const LevelGrid before = grid;
  for (int c = 0; c < 31; ++c) grid.set({c, 10}, true);
  for (int r = 0; r < 24; ++r) grid.set({20, r}, true);
  picture.gridChanged(before, grid);
  EXPECT_EQ(picture.fileBytes(), paintedFile(grid, 2));
  EXPECT_EQ(picture.background().at(20 * 23 + 11, 3 * 23 + 11), [&] {
    const art::Image image = art::paintLevel(grid, art::LevelPalettes[2].palette);
    const art::Rgb c = image.at(20 * 23 + 11, 3 * 23 + 11);
    return plat::rgb(c.r, c.g, c.b);
  }());
}

TEST(LevelPicture, AnOwnPictureIsKeptAsItsBytesUntilPaintingIsChosen) {
  const std::vector<std::uint8_t> own = {'B', 'M', 1, 2, 3};
  LevelGrid grid;
  grid.set({3, 3}, true);
  LevelPicture picture;
  picture.startOwn(own, plat::Picture::filled(2, 2, plat::Red));
  EXPECT_FALSE(picture.painted());
  picture.gridChanged({}, grid);
  EXPECT_EQ(picture.fileBytes(), own);
  EXPECT_EQ(picture.background().at(1, 1), plat::Red);

  picture.setPainted(true, grid);
  picture.setPalette(4, grid);
  EXPECT_EQ(picture.fileBytes(), paintedFile(grid, 4));
  picture.setPainted(false, grid);
  EXPECT_EQ(picture.fileBytes(), own);

  // Without an own picture there is nothing to keep.
  picture.startPainted(grid);
  picture.setPainted(false, grid);
  EXPECT_TRUE(picture.painted());
}

}  // namespace
}  // namespace editor
