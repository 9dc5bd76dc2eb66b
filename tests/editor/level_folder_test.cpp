// The level folder: names as the files spell them, reading a pair, and writing one so that the
// game never meets a half-written level.
#include "editor/level_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/bmp_encoder.h"
#include "common/error.h"
#include "levels/grid_file.h"
#include "levels/grid_text.h"
#include "levels/level_discovery.h"
#include "tests/support/disk_failures.h"
#include "tests/support/temp_folder.h"

namespace editor {
namespace {

using levels::LevelGrid;
using testing_support::TempFolder;

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> smallBmp(std::uint8_t red) {
  return common::encodeBmp24(4, 3, [red](int, int) { return common::BmpPixel{red, 10, 20}; });
}

std::string asText(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

LevelGrid gridWithWall(levels::GridCell c) {
  LevelGrid grid;
  grid.set(c, true);
  return grid;
}

// The grid as the game reads it.
LevelGrid gameReads(const std::string& path) {
  return levels::plainWalls(levels::readGridFile(path));
}

class LevelFolderTest : public testing::Test {
 protected:
  void writePair(const std::string& picture, const std::string& grid, const LevelGrid& cells,
                 std::uint8_t red = 1) {
    folder.write(picture, asText(smallBmp(red)));
    folder.write(grid, levels::gridText(cells));
  }
  TempFolder folder;
  LevelFolder levels{folder.path()};
};

TEST_F(LevelFolderTest, NamesLevelsAsTheirGridFilesAreSpelled) {
  writePair("Maze.BMP", "maze.TXT", {});
  writePair("arena.bmp", "arena.txt", {});
  folder.write("lonely.bmp", "");  // no grid: no level
  EXPECT_EQ(levels.levelNames(), (std::vector<std::string>{"arena", "maze"}));
  EXPECT_EQ(levels.existing("MAZE"), "maze");
  EXPECT_EQ(levels.existing("lonely"), std::nullopt);
}

TEST_F(LevelFolderTest, WritesOverAnExistingLevelUnderItsOwnSpelling) {
  writePair("Maze.BMP", "maze.TXT", {});
  levels.write("maze", gridWithWall({3, 3}), smallBmp(200));
  EXPECT_EQ(gameReads(folder / "maze.TXT"), gridWithWall({3, 3}));
  EXPECT_EQ(contentOf(folder / "Maze.BMP"), asText(smallBmp(200)));
  EXPECT_EQ(levels::listFolder(folder.path()).size(), 2u);
}

TEST_F(LevelFolderTest, NoPictureBytesLeaveThePictureAsItIs) {
  writePair("arena.bmp", "arena.txt", {}, 77);
  levels.write("arena", gridWithWall({5, 6}), {});
  EXPECT_EQ(contentOf(folder / "arena.bmp"), asText(smallBmp(77)));
  EXPECT_EQ(gameReads(folder / "arena.txt"), gridWithWall({5, 6}));
}

TEST_F(LevelFolderTest, ReadsTheGridAndThePictureBytes) {
  writePair("arena.bmp", "arena.txt", gridWithWall({7, 8}), 90);
  const LevelFiles files = levels.read("ARENA");
  EXPECT_EQ(files.grid, gridWithWall({7, 8}));
  EXPECT_EQ(asText(files.pictureBytes), asText(smallBmp(90)));
  EXPECT_EQ(files.picture.width, 4);
  EXPECT_TRUE(files.pictureProblem.empty());
}

TEST_F(LevelFolderTest, AnUnreadablePictureStillGivesTheGrid) {
  folder.write("arena.bmp", "BM not really");
  folder.write("arena.txt", levels::gridText(gridWithWall({1, 2})));
  const LevelFiles files = levels.read("arena");
  EXPECT_EQ(files.grid, gridWithWall({1, 2}));
  EXPECT_TRUE(files.pictureBytes.empty());
  EXPECT_EQ(files.pictureProblem, "Bitmap image is not valid");
}

TEST_F(LevelFolderTest, AGridTheGameCannotReadIsNotOpened) {
  folder.write("short.bmp", asText(smallBmp(1)));
  folder.write("short.txt", "0 1 zero");
  EXPECT_THROW(levels.read("short"), common::Error);
}

// A save that fails part way (a full disk after some bytes): an existing level stays a pair the
// game reads as before or as saved; a new level is either absent from the game's list or whole.
TEST_F(LevelFolderTest, AFailedSaveNeverLeavesAHalfWrittenLevel) {
  const LevelGrid oldGrid = gridWithWall({2, 2});
  const LevelGrid newGrid = gridWithWall({9, 9});
  const std::size_t pictureSize = smallBmp(0).size();
  const std::size_t gridSize = levels::gridText(newGrid).size();
  for (std::size_t limit : {std::size_t(0), pictureSize / 2, pictureSize, pictureSize + 1,
                            pictureSize + gridSize - 1}) {
    SCOPED_TRACE(limit);
    TempFolder scratch;
    LevelFolder at(scratch.path());
    scratch.write("old.bmp", asText(smallBmp(1)));
    scratch.write("old.txt", levels::gridText(oldGrid));
    EXPECT_THROW(at.write("old", newGrid, smallBmp(2), testing_support::diskFullAfter(limit)),
                 common::Error);
    EXPECT_THROW(at.write("fresh", newGrid, smallBmp(2), testing_support::diskFullAfter(limit)),
                 common::Error);
    // The grid is written last: until it is, the old grid stands, and the new level is unlisted.
    EXPECT_EQ(gameReads(scratch / "old.txt"), oldGrid);
    const std::string picture = contentOf(scratch / "old.bmp");
    EXPECT_TRUE(picture == asText(smallBmp(1)) || picture == asText(smallBmp(2)));
    EXPECT_EQ(levels::discoverLevels(scratch.path()), std::vector<std::string>{"OLD"});
    for (const std::string& name : levels::listFolder(scratch.path()))
      EXPECT_TRUE(name == "old.bmp" || name == "old.txt" || name == "fresh.bmp") << name;
  }
}

}  // namespace
}  // namespace editor
