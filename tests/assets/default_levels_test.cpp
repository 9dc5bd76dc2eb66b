// The default levels as the game reads them: the grid files and the backgrounds painted from
// them.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/arena_geometry.h"
#include "levels/level_checks.h"
#include "tests/assets/asset_reading.h"

namespace {

namespace fs = std::filesystem;
using art::Image;
using art::Rgb;

using levels::ArenaColumns;
using levels::ArenaRows;
constexpr int Cell = levels::CellSize;

using Grid = std::array<std::array<int, ArenaColumns>, ArenaRows>;

const fs::path Single = fs::path(ASSETS_DIR) / "single";

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Single)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  return names;
}

// Reads a grid file strictly: 24 lines of 31 values, nothing else.
Grid readGrid(const std::string& name) {
  std::ifstream in(Single / (name + ".txt"));
  Grid grid{};
  std::string line;
  int row = 0;
  while (std::getline(in, line)) {
    EXPECT_LT(row, ArenaRows) << "extra line: " << line;
    if (row >= ArenaRows) break;
    std::istringstream values(line);
    std::string token;
    int column = 0;
    while (values >> token) {
      EXPECT_TRUE(token == "0" || token == "1") << "row " << row << ": " << token;
      if (column < ArenaColumns) grid[row][column] = token == "1";
      ++column;
    }
    EXPECT_EQ(column, ArenaColumns) << "row " << row;
    ++row;
  }
  EXPECT_EQ(row, ArenaRows);
  return grid;
}

levels::LevelGrid cellsOf(const Grid& grid) {
  levels::LevelGrid cells;
  for (int r = 0; r < ArenaRows; ++r) {
    for (int c = 0; c < ArenaColumns; ++c) cells.set({c, r}, grid[r][c] != 0);
  }
  return cells;
}

struct Mean {
  double r = 0, g = 0, b = 0;
  int count = 0;
  void add(Rgb c) {
    r += c.r;
    g += c.g;
    b += c.b;
    ++count;
  }
  Mean done() const { return {r / count, g / count, b / count, count}; }
  double distance(Rgb c) const { return std::hypot(r - c.r, g - c.g, b - c.b); }
  double distance(const Mean& m) const { return std::hypot(r - m.r, g - m.g, b - m.b); }
  double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

Rgb cellCentre(const Image& image, int c, int r) {
  return image.at(c * Cell + Cell / 2, r * Cell + Cell / 2);
}

TEST(LevelFiles, ThereAreSeveralLevelsEachAPairWithALowerCaseName) {
  const auto names = levelNames();
  EXPECT_GE(names.size(), 5u);
  for (const std::string& name : names) {
    EXPECT_TRUE(fs::exists(Single / (name + ".bmp"))) << name;
    for (char ch : name) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(ch))) << name;
  }
}

TEST(LevelFiles, GridsAreFairToBothPlayers) {
  for (const std::string& name : levelNames()) {
    SCOPED_TRACE(name);
    const Grid grid = readGrid(name);
    EXPECT_EQ(grid[0][0], 0) << "player 1's start is a wall";
    EXPECT_EQ(grid[ArenaRows - 1][ArenaColumns - 1], 0) << "player 2's start is a wall";
    for (const levels::CheckLine& line : levels::describeChecks(levels::checkLevel(cellsOf(grid))))
      EXPECT_TRUE(line.passed) << line.text;
    for (int r = 0; r < ArenaRows; ++r) {
      for (int c = 0; c < ArenaColumns; ++c) {
        EXPECT_EQ(grid[r][c], grid[ArenaRows - 1 - r][ArenaColumns - 1 - c])
            << "not the same turned half a turn at (" << c << ", " << r << ")";
      }
    }
  }
}

TEST(LevelFiles, GridsDifferFromEachOtherAndHaveWalls) {
  std::vector<Grid> seen;
  for (const std::string& name : levelNames()) {
    const Grid grid = readGrid(name);
    int walls = 0;
    for (const auto& row : grid) {
      for (int v : row) walls += v;
    }
    EXPECT_GT(walls, 20) << name;
    EXPECT_LT(walls, ArenaColumns * ArenaRows / 2) << name;
    for (const Grid& other : seen) EXPECT_NE(grid, other) << name;
    seen.push_back(grid);
  }
}

// The walls a player sees must be the walls that stop him: each cell's centre is classed by
// which of the two mean colours (walls', floors') it lies nearer to.
TEST(LevelFiles, BackgroundShowsExactlyTheGridsWalls) {
  for (const std::string& name : levelNames()) {
    SCOPED_TRACE(name);
    const Grid grid = readGrid(name);
    const Image image = assettest::readBmp24((Single / (name + ".bmp")).string());
    ASSERT_EQ(image.width, ArenaColumns * Cell);
    ASSERT_EQ(image.height, ArenaRows * Cell);
    Mean wall, floor;
    for (int r = 0; r < ArenaRows; ++r) {
      for (int c = 0; c < ArenaColumns; ++c)
        (grid[r][c] ? wall : floor).add(cellCentre(image, c, r));
    }
    wall = wall.done();
    floor = floor.done();
    EXPECT_GT(wall.distance(floor), 45) << "walls and floor look alike";
    for (int r = 0; r < ArenaRows; ++r) {
      for (int c = 0; c < ArenaColumns; ++c) {
        const Rgb centre = cellCentre(image, c, r);
        const bool looksLikeWall = wall.distance(centre) < floor.distance(centre);
        EXPECT_EQ(looksLikeWall, grid[r][c] == 1) << "cell (" << c << ", " << r << ")";
      }
    }
  }
}

// Floors are mid-dark and not teal, so the figures (dark teal bodies) and the beams show.
TEST(LevelFiles, FloorsLetTheFiguresStandOut) {
  const Mean figureBody{25, 53, 52, 1};
  for (const std::string& name : levelNames()) {
    SCOPED_TRACE(name);
    const Grid grid = readGrid(name);
    const Image image = assettest::readBmp24((Single / (name + ".bmp")).string());
    Mean floor;
    for (int r = 0; r < ArenaRows; ++r) {
      for (int c = 0; c < ArenaColumns; ++c) {
        if (!grid[r][c]) floor.add(cellCentre(image, c, r));
      }
    }
    floor = floor.done();
    EXPECT_GT(floor.luminance(), 55);
    EXPECT_LT(floor.luminance(), 120);
    EXPECT_GT(floor.distance(figureBody), 50);
    EXPECT_FALSE(floor.g > floor.r + 8 && floor.b > floor.r + 8) << "teal floor";
  }
}

}  // namespace
