/*
 * Checks how level names are found on disk, where a level is a picture (.bmp) and a grid (.txt) of
 * the same name. discoverLevels lists one folder's pairs upper-cased and considers only the first
 * 201 pictures in case-blind name order. resolveFileName finds an entry whatever its letter case,
 * and findLevels and levelPath combine the built-in folder with the player's own. Each test builds
 * its files in a fresh TempFolder, and the environment tests put the variables they change back
 * afterwards.
 */
#include "levels/level_discovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace levels {
namespace {

using testing_support::TempFolder;

// Compares name lists without depending on the order in which the file system lists entries; the
// copy leaves the caller's vector untouched.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Files are written empty and folders are made under the given names; `levels` holds the names
// discoverLevels should return.
struct DiscoveryCase {
  const char* name;
  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::vector<std::string> levels;
};

TEST(Discovery, ListsPairsUpperCased) {
  const std::vector<DiscoveryCase> cases = {
      {"picture without grid", {"arena.bmp", "arena.txt", "solo.bmp"}, {}, {"ARENA"}},
      {"letter case of both files", {"Level.BMP", "level.TXT"}, {}, {"LEVEL"}},
      {"grid without picture", {"lonely.txt"}, {}, {}},
      {"folders count as entries", {"x.txt"}, {"x.bmp"}, {"X"}},
      {"folder as the grid", {"y.bmp"}, {"y.txt"}, {"Y"}},
      {"only a-z change",
       {"a-b_c9.bmp", "A-B_C9.txt", "\xc3\xa9t\xc3\xa9.bmp", "\xc3\xa9t\xc3\xa9.txt"},
       {},
       {"A-B_C9", "\xc3\xa9T\xc3\xa9"}},
      {"other endings", {"a.bmpx", "a.txt", "bbmp", "b.txt", "c.bmp.txt"}, {}, {}},
      {"hidden files", {".secret.bmp", ".secret.txt"}, {}, {".SECRET"}},
      {"one name in two cases", {"arena.bmp", "ARENA.BMP", "Arena.txt"}, {}, {"ARENA"}},
      {"empty folder", {}, {}, {}},
  };
  // Each case gets its own folder, so one case's entries cannot pair with another's.
  for (const DiscoveryCase& c : cases) {
    TempFolder folder;
    for (const auto& f : c.files) folder.write(f, "");
    for (const auto& f : c.folders) folder.makeFolder(f);
    EXPECT_EQ(sorted(discoverLevels(folder.path())), sorted(c.levels)) << c.name;
  }
}

// With more pictures than the limit, the levels kept are the first 201 pictures in name order,
// whatever order the file system lists them in (on Linux, the order of its hash tables).
TEST(Discovery, ConsidersTheFirst201PicturesInNameOrder) {
  TempFolder folder;
  // Files are written from 249 down to 0, with odd numbers as "L" and even as "l". Creation order
  // and byte order therefore both differ from the case-blind order the expected list assumes.
  for (int i = 249; i >= 0; --i) {
    char name[16];
    std::snprintf(name, sizeof name, i % 2 ? "L%03d" : "l%03d", i);
    folder.write(std::string(name) + ".bmp", "");
    folder.write(std::string(name) + ".txt", "");
  }
  std::vector<std::string> expected;
  // The 201 kept are L000 to L200, all upper-cased, whatever letter case they had on disk.
  for (int i = 0; i < 201; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "L%03d", i);
    expected.push_back(name);
  }
  EXPECT_EQ(sorted(discoverLevels(folder.path())), expected);
}

TEST(Discovery, PicturesWithoutGridsStillUseUpSteps) {
  TempFolder folder;
  // The 240 pictures without grids fill the steps between the pairs. In name order, a-first and
  // p000 to p199 take the first 201 pictures, so z-last never counts.
  for (int i = 0; i < 240; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "p%03d.bmp", i);
    folder.write(name, "");
  }
  folder.write("a-first.bmp", "");
  folder.write("a-first.txt", "");
  folder.write("z-last.bmp", "");
  folder.write("z-last.txt", "");
  EXPECT_EQ(discoverLevels(folder.path()), std::vector<std::string>{"A-FIRST"});
}

// A folder that does not exist lists no levels and is not an error.
TEST(Discovery, MissingFolderListsNothing) {
  EXPECT_TRUE(discoverLevels("/nonexistent/skarna/levels").empty());
}

TEST(ResolveFileName, FindsTheEntryIgnoringCase) {
  TempFolder folder;
  folder.write("level.TXT", "");
  folder.write("Both.bmp", "");
  folder.write("BOTH.bmp", "");
  struct Case {
    std::string asked, found;
  };
  // When two entries differ only in letter case, the exact match wins; a name with no entry comes
  // back unchanged.
  for (const Case& c : {Case{"LEVEL.txt", "level.TXT"}, Case{"level.TXT", "level.TXT"},
                        Case{"BOTH.bmp", "BOTH.bmp"}, Case{"Both.bmp", "Both.bmp"},
                        Case{"ABSENT.txt", "ABSENT.txt"}}) {
    EXPECT_EQ(resolveFileName(folder / c.asked), folder / c.found) << c.asked;
  }
}

TEST(ResolveFileName, WorksInTheWorkingDirectory) {
  TempFolder folder;
  folder.write("arena.bmp", "");
  testing_support::WorkingDirectory here(folder.path());
  // A bare name is looked up in the working directory and comes back without a folder.
  EXPECT_EQ(resolveFileName("ARENA.bmp"), "arena.bmp");
  EXPECT_EQ(resolveFileName("ARENA.txt"), "ARENA.txt");
}

// The player's own levels come after the built-in ones; one named as a built-in level is left
// out and said, and a level's files are the built-in ones where both folders have the name.
TEST(Discovery, OwnLevelsFollowTheBuiltInOnesWhichHideTheirNames) {
  TempFolder builtIn, own;
  for (const char* name : {"arena", "maze"}) {
    builtIn.write(std::string(name) + ".bmp", "");
    builtIn.write(std::string(name) + ".txt", "");
  }
  for (const char* name : {"Arena", "zoo", "alpha"}) {
    own.write(std::string(name) + ".bmp", "");
    own.write(std::string(name) + ".txt", "");
  }
  own.write("half.bmp", "");
  // The own "Arena" clashes with the built-in ARENA and is reported in `hidden`; half.bmp has no
  // grid and lists nothing.
  const FoundLevels found = findLevels({builtIn.path(), own.path()});
  EXPECT_EQ(sorted(found.builtIn), (std::vector<std::string>{"ARENA", "MAZE"}));
  EXPECT_EQ(sorted(found.own), (std::vector<std::string>{"ALPHA", "ZOO"}));
  EXPECT_EQ(found.hidden, std::vector<std::string>{"ARENA"});
  EXPECT_TRUE(findLevels({builtIn.path(), ""}).own.empty());
  EXPECT_TRUE(findLevels({builtIn.path(), own / "missing"}).own.empty());

  struct Case {
    std::string name, path;
  };
  // Where no pair has the name, the path falls back to the built-in folder.
  const Case cases[] = {{"ARENA", builtIn / "ARENA"},
                        {"ZOO", own / "ZOO"},
                        {"HALF", builtIn / "HALF"},  // a picture alone is no level
                        {"NONE", builtIn / "NONE"}};
  for (const Case& c : cases)
    EXPECT_EQ(levelPath({builtIn.path(), own.path()}, c.name), c.path) << c.name;
  EXPECT_EQ(levelPath({}, "ARENA"), "ARENA") << "the working folder as ever";
}

TEST(Discovery, TheOwnLevelFolderFollowsXdgDataHome) {
  const char* data = std::getenv("XDG_DATA_HOME");
  // The value is copied, since a later setenv may invalidate the pointer getenv returned.
  const std::string saved = data ? data : "";
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(ownLevelFolder(), "/data/skarna/levels");
  ::setenv("XDG_DATA_HOME", "relative", 1);
  const char* home = std::getenv("HOME");
  // A relative XDG_DATA_HOME is ignored in favour of HOME, which is checked only when it is set.
  if (home) {
    EXPECT_EQ(ownLevelFolder(), std::string(home) + "/.local/share/skarna/levels");
  }
  if (data)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace levels
