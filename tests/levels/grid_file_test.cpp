#include "levels/grid_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"
#include "tests/support/temp_folder.h"

namespace levels {
namespace {

using testing_support::TempFolder;

constexpr int Cells = GridValueCount;

std::uint8_t cell(const LevelGrid& grid, int k) {
  return grid.value(k % ArenaColumns, k / ArenaColumns);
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

class GridFileTest : public testing::Test {
 protected:
  // The grid file with `content` read; its error, "" when it was read.
  std::string read(const std::string& content, LevelGrid& grid) {
    folder.write("level.txt", content);
    try {
      grid = readGridFile(folder / "level.txt");
      return "";
    } catch (const common::Error& e) {
      return e.what();
    }
  }
  TempFolder folder;
};

TEST_F(GridFileTest, LayoutDoesNotMatter) {
  const std::vector<std::string> layouts = {
      gridText(" ", "\n"),                          // 31 per line, 24 lines
      gridText(" ", " "),                           // one line of 744
      gridText("\t", "\r\n"),                       // tabs and Windows line breaks
      gridText(std::string("\0\x1f ", 3), "\n\n"),  // any character up to the blank
  };
  for (const std::string& text : layouts) {
    LevelGrid grid;
    ASSERT_EQ(read(text, grid), "");
    for (int k = 0; k < Cells; ++k) ASSERT_EQ(cell(grid, k), patternValue(k)) << "value " << k;
  }
}

// `first` values, then zeros up to a whole grid.
std::string completed(const std::string& first, int count) {
  std::string text = first;
  for (int k = count; k < Cells; ++k) text += " 0";
  return text;
}

// A short grid is no fault: the values it gives fill the cells from row 0 on, the rest are
// free, as levels people have made may rely on.
TEST_F(GridFileTest, AShortGridReadsWithTheMissingValuesFree) {
  std::string oneRow;
  for (int k = 0; k < ArenaColumns; ++k) oneRow += "1 ";
  std::string allWalls;
  for (int k = 0; k < Cells; ++k) allWalls += "1 ";
  struct Case {
    std::string content;
    int values;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"   \n\n", 0},
      {"1 1 1 1 1 1 1 1 1 1", 10},
      {oneRow + "\n", ArenaColumns},
      {"3 4\x1a 5 6 7", 2},  // character 26 ends the text
      {allWalls.substr(0, allWalls.size() - 2), Cells - 1},
  };
  for (const Case& c : cases) {
    LevelGrid grid;
    EXPECT_EQ(read(c.content, grid), "") << c.values << " values";
    for (int k = 0; k < Cells; ++k) {
      const bool given = k < c.values;
      EXPECT_EQ(cell(grid, k) != 0, given) << c.values << " values, cell " << k;
    }
  }
}

// The bytes a peer sends read as the same file would, and fail as it would.
TEST_F(GridFileTest, BytesReadAsTheFileWithTheSameContent) {
  for (const std::string& content :
       {gridText(" ", "\n"), std::string("0 1 1"), std::string("0 x 1")}) {
    LevelGrid fromFile, fromBytes;
    const std::string fileError = read(content, fromFile);
    std::string bytesError;
    try {
      fromBytes = parseGrid(std::vector<std::uint8_t>(content.begin(), content.end()), "level.txt");
    } catch (const common::Error& e) {
      bytesError = e.what();
    }
    EXPECT_EQ(bytesError, fileError);
    EXPECT_EQ(fromBytes, fromFile);
  }
}

TEST_F(GridFileTest, StoresTheLowestEightBits) {
  struct Case {
    const char* token;
    std::uint8_t stored;
  };
  for (Case c :
       {Case{"0", 0}, Case{"1", 1}, Case{"256", 0}, Case{"257", 1}, Case{"-1", 255},
        Case{"300", 44}, Case{"$FF", 255}, Case{"$100", 0}, Case{"+2", 2}, Case{"-256", 0}}) {
    LevelGrid grid;
    ASSERT_EQ(read(completed(c.token, 1), grid), "") << c.token;
    EXPECT_EQ(cell(grid, 0), c.stored) << c.token;
    EXPECT_EQ(cell(grid, 1), 0) << c.token;
  }
}

TEST_F(GridFileTest, ABadValueIsNamedByItsPlace) {
  for (const char* bad : {"1.5", "x", "12a", "$", "-", "2147483648", "999999999999"}) {
    LevelGrid grid;
    EXPECT_EQ(read(completed(std::string("0 1 ") + bad, 3), grid),
              "Invalid numeric input.\nlevel.txt has no integer as value 3 (row 1, column 3).")
        << bad;
  }
  LevelGrid grid;
  EXPECT_EQ(read(completed("0", 1).substr(0, 2 * 40) + "zz" + completed("", 41), grid),
            "Invalid numeric input.\nlevel.txt has no integer as value 41 (row 2, column 10).");
}

TEST_F(GridFileTest, NeverReadsPastTheLastCell) {
  LevelGrid grid;
  EXPECT_EQ(read(gridText(" ", "\n") + "not a number", grid), "");
  EXPECT_EQ(cell(grid, Cells - 1), patternValue(Cells - 1));
}

TEST_F(GridFileTest, MissingFileFolderOrOversizedFileIsRefused) {
  folder.makeFolder("dir.txt");
  folder.write("huge.txt", std::string(std::size_t(LargestGridFile) + 1, ' '));
  struct Case {
    const char* name;
    const char* message;
  };
  for (Case c : {Case{"absent.txt", "File not found.\nabsent.txt is not in the game's folder."},
                 Case{"dir.txt", "Access denied.\ndir.txt is a folder, not a grid file."},
                 Case{"huge.txt", "Access denied.\nhuge.txt is larger than any grid file."}}) {
    try {
      readGridFile(folder / c.name);
      ADD_FAILURE() << "read " << c.name;
    } catch (const common::Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace levels
