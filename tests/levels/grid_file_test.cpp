#include "game/levels/grid_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using testing_support::TempFolder;

constexpr int Cells = ArenaColumns * ArenaRows;

WallMap filled(std::uint8_t value) {
  WallMap walls;
  walls.fill(value);
  return walls;
}

std::uint8_t cell(const WallMap& walls, int k) {
  return walls[std::size_t(wallIndex(k % ArenaColumns, k / ArenaColumns))];
}

// Distinct enough that a value landing in the wrong cell shows.
int patternValue(int k) {
  return (k * 7) % 5 == 0 ? 1 : 0;
}

std::string gridText(const std::string& separator, const std::string& lineBreak) {
  std::string text;
  for (int k = 0; k < Cells; ++k) {
    text += std::to_string(patternValue(k));
    text += (k + 1) % ArenaColumns == 0 ? lineBreak : separator;
  }
  return text;
}

class WallGridTest : public testing::Test {
 protected:
  std::string read(const std::string& content, WallMap& walls) {
    folder.write("level.txt", content);
    try {
      readWallGrid(folder / "level.txt", walls);
      return "";
    } catch (const plat::Error& e) {
      return e.what();
    }
  }
  TempFolder folder;
};

TEST_F(WallGridTest, LayoutDoesNotMatter) {
  const std::vector<std::string> layouts = {
      gridText(" ", "\n"),                          // 31 per line, 24 lines
      gridText(" ", " "),                           // one line of 744
      gridText("\t", "\r\n"),                       // tabs and Windows line breaks
      gridText(std::string("\0\x1f ", 3), "\n\n"),  // any character up to the blank
  };
  for (const std::string& text : layouts) {
    WallMap walls = filled(9);
    ASSERT_EQ(read(text, walls), "");
    for (int k = 0; k < Cells; ++k) ASSERT_EQ(cell(walls, k), patternValue(k)) << "value " << k;
  }
}

TEST_F(WallGridTest, LeavesTheRingAlone) {
  WallMap walls = filled(7);
  ASSERT_EQ(read(gridText(" ", "\n"), walls), "");
  for (int c = 0; c < WallColumns; ++c) {
    EXPECT_EQ(walls[std::size_t(wallGridIndex(c, 0))], 7);
    EXPECT_EQ(walls[std::size_t(wallGridIndex(c, WallRows - 1))], 7);
  }
  for (int r = 0; r < WallRows; ++r) {
    EXPECT_EQ(walls[std::size_t(wallGridIndex(0, r))], 7);
    EXPECT_EQ(walls[std::size_t(wallGridIndex(WallColumns - 1, r))], 7);
  }
}

TEST_F(WallGridTest, MissingValuesAreFree) {
  struct Case {
    std::string content;
    std::vector<int> expectedStart;  // the first values; every later cell 0
  };
  std::string oneRow;
  std::vector<int> oneRowValues;
  for (int k = 0; k < ArenaColumns; ++k) {
    oneRowValues.push_back(k % 3 == 0 ? 5 : 1);
    oneRow += std::to_string(oneRowValues.back()) + " ";
  }
  const std::vector<Case> cases = {
      {"", {}},
      {"   \n\n", {}},
      {oneRow + "\n", oneRowValues},  // row 0 only
      {"3 4\x1a 5 6 7", {3, 4}},      // character 26 ends the text
      {"3 4\x1a", {3, 4}},
      {"8\x1a\x1a 9", {8}},
  };
  for (const Case& c : cases) {
    WallMap walls = filled(1);
    ASSERT_EQ(read(c.content, walls), "");
    const std::vector<int>& expected = c.expectedStart;
    for (int k = 0; k < Cells; ++k) {
      int want = k < int(expected.size()) ? expected[std::size_t(k)] : 0;
      ASSERT_EQ(cell(walls, k), want) << "value " << k << " of \"" << c.content << '"';
    }
  }
}

TEST_F(WallGridTest, StoresTheLowestEightBits) {
  struct Case {
    const char* token;
    std::uint8_t stored;
  };
  for (Case c :
       {Case{"0", 0}, Case{"1", 1}, Case{"256", 0}, Case{"257", 1}, Case{"-1", 255},
        Case{"300", 44}, Case{"$FF", 255}, Case{"$100", 0}, Case{"+2", 2}, Case{"-256", 0}}) {
    WallMap walls = filled(9);
    ASSERT_EQ(read(c.token, walls), "") << c.token;
    EXPECT_EQ(cell(walls, 0), c.stored) << c.token;
    EXPECT_EQ(cell(walls, 1), 0) << c.token;
  }
}

TEST_F(WallGridTest, StopsAtABadValueKeepingWhatWasRead) {
  for (const char* bad : {"1.5", "x", "12a", "$", "-", "2147483648"}) {
    WallMap walls = filled(9);
    EXPECT_EQ(read(std::string("0 1 ") + bad + " 0 0", walls), "Invalid numeric input") << bad;
    EXPECT_EQ(cell(walls, 0), 0) << bad;
    EXPECT_EQ(cell(walls, 1), 1) << bad;
    EXPECT_EQ(cell(walls, 2), 9) << bad;
    EXPECT_EQ(cell(walls, 3), 9) << bad;
  }
}

TEST_F(WallGridTest, NeverReadsPastTheLastCell) {
  WallMap walls = filled(9);
  EXPECT_EQ(read(gridText(" ", "\n") + "not a number", walls), "");
  EXPECT_EQ(cell(walls, Cells - 1), patternValue(Cells - 1));
}

TEST_F(WallGridTest, MissingFileChangesNothing) {
  WallMap walls = filled(9);
  try {
    readWallGrid(folder / "absent.txt", walls);
    FAIL() << "read a missing file";
  } catch (const plat::Error& e) {
    EXPECT_EQ(std::string(e.what()), "File not found");
  }
  EXPECT_EQ(walls, filled(9));
}

TEST_F(WallGridTest, FolderInsteadOfFileIsRefused) {
  folder.makeFolder("dir.txt");
  WallMap walls = filled(9);
  EXPECT_THROW(readWallGrid(folder / "dir.txt", walls), plat::Error);
  EXPECT_EQ(walls, filled(9));
}

}  // namespace
}  // namespace game
