// skarna-edit --check and --paint on the default levels and on broken grids.
#include "editor/script_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "level_art/level_palettes.h"
#include "levels/grid_text.h"
#include "platform/picture.h"
#include "tests/support/disk_failures.h"
#include "tests/support/temp_folder.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using levels::GridCell;
using levels::LevelGrid;
using testing_support::TempFolder;

const fs::path DefaultLevels = fs::path(ASSETS_DIR) / "single";

// The default levels in the order of their palettes.
const std::vector<std::string> LevelsByPalette = {"arena", "corridors", "rooms",
                                                  "maze",  "cross",     "pillars"};

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LevelGrid withWalls(const std::vector<GridCell>& walls) {
  LevelGrid grid;
  for (GridCell c : walls) grid.set(c, true);
  return grid;
}

struct CommandRun {
  int status;
  std::string out, err;
};

CommandRun check(const std::string& path) {
  std::ostringstream out, err;
  const int status = checkGridFile(path, out, err);
  return {status, out.str(), err.str()};
}

TEST(CheckCommand, PassesEveryDefaultLevel) {
  for (const std::string& level : LevelsByPalette) {
    SCOPED_TRACE(level);
    const CommandRun r = check((DefaultLevels / (level + ".txt")).string());
    EXPECT_EQ(r.status, ExitPassed) << r.out << r.err;
    EXPECT_EQ(r.out.rfind("ok: both start cells are free\n"
                          "ok: every floor cell is reachable from both starts\n"
                          "ok: ",
                          0),
              0u)
        << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
  }
}

TEST(CheckCommand, ReportsBrokenGridsAndFilesItCannotRead) {
  struct Case {
    const char* what;
    std::string content;  // empty: no file at all
    int status;
    std::string inOut, inErr;
  };
  const Case cases[] = {
      {"walled-in start", levels::gridText(withWalls({{1, 0}, {0, 1}})), ExitCheckFailed,
       "FAIL: the start cells are not joined by floor; 1 floor cell is cut off (the first at "
       "row 1, column 1)\n",
       ""},
      {"start cell a wall", levels::gridText(withWalls({{30, 23}})), ExitCheckFailed,
       "FAIL: player 2's start cell (row 24, column 31) is a wall\n", ""},
      {"island of floor", levels::gridText(withWalls({{4, 5}, {6, 5}, {5, 4}, {5, 6}})),
       ExitCheckFailed,
       "ok: both start cells are free\nFAIL: 1 floor cell cannot be reached (the first at row "
       "6, column 6)\nok: 4 wall cells, 740 floor cells\n",
       ""},
      {"no integer", "0 x", ExitUnreadable, "", "Invalid numeric input."},
      {"no file", "", ExitUnreadable, "", "File not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    if (!c.content.empty()) folder.write("level.txt", c.content);
    const CommandRun r = check(folder / "level.txt");
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(c.inOut), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
  }
}

// The same painter as the default levels: their grids in their palettes give their pictures.
TEST(PaintCommand, PaintsTheDefaultLevelsByteForByte) {
  for (std::size_t palette = 0; palette < LevelsByPalette.size(); ++palette) {
    const std::string& level = LevelsByPalette[palette];
    SCOPED_TRACE(level);
    TempFolder folder;
    folder.write(level + ".txt", contentOf(DefaultLevels / (level + ".txt")));
    std::ostringstream out, err;
    ASSERT_EQ(paintGridFile(folder / (level + ".txt"), palette, out, err), ExitPassed) << err.str();
    EXPECT_EQ(contentOf(folder / (level + ".bmp")), contentOf(DefaultLevels / (level + ".bmp")));
  }
}

// Each cell's centre pixel lies nearer to the mean of the wall cells' centres than to the mean
// of the floor cells' centres exactly when the grid says wall.
TEST(PaintCommand, ThePaintedWallsAreTheGridsWalls) {
  LevelGrid grid = withWalls({{4, 5}, {6, 5}, {5, 4}, {5, 6}, {1, 0}, {0, 1}});
  for (int c = 10; c < 20; ++c) grid.set({c, 12}, true);
  for (std::size_t palette = 0; palette < art::LevelPalettes.size(); ++palette) {
    SCOPED_TRACE(palette);
    TempFolder folder;
    folder.write("broken.txt", levels::gridText(grid));
    std::ostringstream out, err;
    ASSERT_EQ(paintGridFile(folder / "broken.txt", palette, out, err), ExitPassed) << err.str();
    const plat::Picture picture = plat::loadBmp(folder / "broken.bmp");
    ASSERT_EQ(picture.width, 713);
    ASSERT_EQ(picture.height, 552);
    auto centre = [&](int c, int r) { return picture.at(c * 23 + 11, r * 23 + 11); };
    double sums[2][3] = {};
    int counts[2] = {};
    for (int r = 0; r < 24; ++r) {
      for (int c = 0; c < 31; ++c) {
        const plat::Color p = centre(c, r);
        const int kind = grid.wall(c, r) ? 1 : 0;
        sums[kind][0] += plat::redOf(p);
        sums[kind][1] += plat::greenOf(p);
        sums[kind][2] += plat::blueOf(p);
        ++counts[kind];
      }
    }
    auto distance = [&](int kind, plat::Color p) {
      return std::hypot(sums[kind][0] / counts[kind] - plat::redOf(p),
                        sums[kind][1] / counts[kind] - plat::greenOf(p),
                        sums[kind][2] / counts[kind] - plat::blueOf(p));
    };
    for (int r = 0; r < 24; ++r) {
      for (int c = 0; c < 31; ++c) {
        const plat::Color p = centre(c, r);
        EXPECT_EQ(distance(1, p) < distance(0, p), grid.wall(c, r)) << c << ", " << r;
      }
    }
  }
}

TEST(PaintCommand, RefusesWhatItCannotPaintAndKeepsTheOldPicture) {
  TempFolder folder;
  folder.write("level.txt", levels::gridText({}));
  folder.write("level.bmp", "the old picture");
  folder.write("short.txt", "0 x");
  folder.write("level.grid", levels::gridText({}));
  struct Case {
    const char* what;
    std::string file;
    std::size_t palette;
    common::WriteCall write;
    std::string inErr;
  };
  const Case cases[] = {
      {"a full disk", "level.txt", 0, testing_support::diskFullAfter(1000),
       "Cannot write level.bmp: No space left on device"},
      {"no such palette", "level.txt", art::LevelPalettes.size(), {}, "there is no palette 7"},
      {"a grid the game cannot read", "short.txt", 0, {}, "Invalid numeric input."},
      {"not a grid file's name", "level.grid", 0, {}, "its name ends in .txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream out, err;
    EXPECT_EQ(paintGridFile(folder / c.file, c.palette, out, err, c.write), ExitUnreadable);
    EXPECT_NE(err.str().find(c.inErr), std::string::npos) << err.str();
    EXPECT_EQ(contentOf(folder / "level.bmp"), "the old picture");
  }
  EXPECT_FALSE(fs::exists(folder / "short.bmp"));
}

}  // namespace
}  // namespace editor
