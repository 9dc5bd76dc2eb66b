// A level read once, from its files or from their bytes: the same value either way, found in the
// built-in folder before the player's own, and no value at all for a level whose files are not
// both there.
#include "levels/level.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/error.h"
#include "levels/level_hash.h"
#include "tests/support/temp_folder.h"

namespace levels {
namespace {

using testing_support::TempFolder;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

std::string errorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const common::Error& e) {
    return e.what();
  }
  return "";
}

TEST(Level, LoadsFromItsFilesAsFromTheirBytes) {
  TempFolder folder;
  folder.write("Hall.BMP", "BM picture bytes");
  folder.write("hall.TXT", "1 0 300");
  // Letter case aside, as the chooser lists the name upper-cased.
  const Level level = loadLevel({folder.path(), ""}, "HALL");
  EXPECT_EQ(level.name, "HALL");
  EXPECT_EQ(level.path, folder / "HALL");
  EXPECT_EQ(level.picture, bytesOf("BM picture bytes"));
  EXPECT_EQ(level.gridText, bytesOf("1 0 300"));
  EXPECT_EQ(level.grid.value(0, 0), 1);
  EXPECT_EQ(level.grid.value(1, 0), 0);
  EXPECT_EQ(level.grid.value(2, 0), 44) << "the lowest 8 bits";
  EXPECT_EQ(level.grid.value(3, 0), 0) << "values not given are free";
  EXPECT_EQ(level.hash, levelHash(level.picture, level.gridText));

  const Level received = levelFromBytes("HALL", level.picture, level.gridText);
  EXPECT_EQ(received.grid, level.grid);
  EXPECT_EQ(received.hash, level.hash);
  EXPECT_EQ(received.path, "");
}

// The two steps of a Start read the same folder: a built-in level hides the player's own of
// that name, whose files are read only when there is no built-in one.
TEST(Level, TheBuiltInLevelComesFirstThenThePlayersOwn) {
  TempFolder folder;
  folder.makeFolder("game");
  folder.makeFolder("own");
  folder.write("game/arena.bmp", "built-in");
  folder.write("game/arena.txt", "0");
  folder.write("own/arena.bmp", "own");
  folder.write("own/arena.txt", "1");
  folder.write("own/mine.bmp", "mine");
  folder.write("own/mine.txt", "1 1");
  const LevelFolders folders{folder / "game", folder / "own"};
  Level arena = readLevelPicture(folders, "ARENA");
  EXPECT_EQ(arena.picture, bytesOf("built-in"));
  readLevelGrid(arena);
  EXPECT_FALSE(arena.grid.wall(0, 0));
  const Level mine = loadLevel(folders, "MINE");
  EXPECT_EQ(mine.picture, bytesOf("mine"));
  EXPECT_TRUE(mine.grid.wall(1, 0));
}

TEST(Level, EveryByteOfEitherFileChangesTheHash) {
  const std::vector<std::uint8_t> picture = bytesOf("BM picture"), grid = bytesOf("0 1");
  const std::uint64_t hash = levelHash(picture, grid);
  for (std::size_t i = 0; i < picture.size(); ++i) {
    std::vector<std::uint8_t> changed = picture;
    changed[i] ^= 1;
    EXPECT_NE(levelHash(changed, grid), hash) << "picture byte " << i;
  }
  for (std::size_t i = 0; i < grid.size(); ++i) {
    std::vector<std::uint8_t> changed = grid;
    changed[i] ^= 1;
    EXPECT_NE(levelHash(picture, changed), hash) << "grid byte " << i;
  }
}

// A level whose files are missing or unreadable is no level: there is no hash of it to match
// anything, only the game's message.
TEST(Level, MissingOrBrokenFilesAreRefusedWithTheGamesMessages) {
  TempFolder folder;
  folder.write("nogrid.bmp", "BM");
  folder.write("nopicture.txt", "0");
  folder.write("broken.bmp", "BM");
  folder.write("broken.txt", "0 x");
  folder.write("shut.bmp", "BM");
  folder.makeFolder("shut.txt");
  folder.makeFolder("hollow.bmp");
  folder.write("hollow.txt", "0");
  const LevelFolders folders{folder.path(), ""};
  struct Case {
    const char* name;
    std::string message;
  };
  const Case cases[] = {
      {"NOGRID", "File not found.\nNOGRID.txt is not in the game's folder."},
      {"NOPICTURE", "Cannot open file " + folder / "NOPICTURE.bmp"},
      {"BROKEN", "Invalid numeric input.\nbroken.txt has no integer as value 2 (row 1, column 2)."},
      {"SHUT", "Access denied.\nshut.txt is a folder, not a grid file."},
      {"HOLLOW", "Cannot open file " + folder / "hollow.bmp"},
      {"NONE", "Cannot open file " + folder / "NONE.bmp"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorOf([&] { loadLevel(folders, c.name); }), c.message) << c.name;
  EXPECT_EQ(errorOf([] { levelFromBytes("SENT", bytesOf("BM"), bytesOf("1.5")); }),
            "Invalid numeric input.\nSENT.txt has no integer as value 1 (row 1, column 1).");
}

}  // namespace
}  // namespace levels
