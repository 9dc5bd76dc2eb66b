// The joiner's levels: its own when they are the host's, else the ones it received, kept by hash
// in the cache and never over its own files; a grid the game cannot read is refused, and a level
// whose files are missing matches no hash.
#include "levels/level_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/error.h"
#include "levels/level.h"
#include "levels/level_hash.h"
#include "tests/support/temp_folder.h"

namespace levels {
namespace {

using testing_support::TempFolder;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

std::string grid(char value) {
  std::string text;
  for (int n = 0; n < GridValueCount; ++n) text += std::string(1, value) + " ";
  return text;
}

class LevelCacheTest : public testing::Test {
 protected:
  LevelCacheTest() {
    folder.makeFolder("own");
    folder.write("own/arena.bmp", "picture");
    folder.write("own/arena.txt", grid('0'));
  }
  std::string own() const { return folder / "own"; }
  std::string cache() const { return folder / "cache"; }
  std::uint64_t ownHash() const { return loadLevel({own(), ""}, "ARENA").hash; }

  TempFolder folder;
};

// The player's own levels are the joiner's too: the host's level found there is not received.
TEST_F(LevelCacheTest, FindsTheHostsLevelAmongThePlayersOwn) {
  folder.makeFolder("builtin");
  const LevelCache levels({folder / "builtin", own()}, cache());
  const std::optional<Level> found = levels.find("ARENA", ownHash());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, own() + "/ARENA");
  EXPECT_EQ(found->picture, bytesOf("picture"));
}

// The files of a level found, "" when none was.
std::string pathOf(const std::optional<Level>& level) {
  return level ? level->path : std::string();
}

TEST_F(LevelCacheTest, FindsItsOwnLevelOnlyWhenItIsTheHostsThenWhatItKept) {
  const LevelCache levels({own(), ""}, cache());
  const std::uint64_t ownHash = this->ownHash();
  const std::uint64_t otherHash = levelHash(bytesOf("other"), bytesOf(grid('1')));
  struct Case {
    std::string name;
    std::uint64_t hash;
    std::string found;
  };
  // The chooser names levels upper-cased: the files are found whatever their letter case.
  const Case before[] = {{"ARENA", ownHash, own() + "/ARENA"},
                         {"ARENA", otherHash, ""},
                         {"HALL", ownHash, ""},
                         {"../own/ARENA", ownHash, ""},
                         // A level with no files here is no match, whatever the hash offered:
                         // not even the hash of two empty files.
                         {"MISSING", 0, ""},
                         {"MISSING", levelHash({}, {}), ""}};
  for (const Case& c : before) EXPECT_EQ(pathOf(levels.find(c.name, c.hash)), c.found) << c.name;

  const std::string kept =
      levels.keep("ARENA", otherHash, bytesOf("other"), bytesOf(grid('1'))).path;
  EXPECT_EQ(
      kept, cache() + "/" + [&] {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(otherHash));
        return std::string(hex);
      }() + "/ARENA");
  EXPECT_EQ(pathOf(levels.find("ARENA", otherHash)), kept);
  EXPECT_EQ(pathOf(levels.find("ARENA", ownHash)), own() + "/ARENA");
  // The joiner's own files are as they were, and nothing half-written is left about.
  EXPECT_EQ(this->ownHash(), ownHash);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(cache()))
    files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 2);
}

TEST_F(LevelCacheTest, RefusesWhatCannotBeKept) {
  const LevelCache levels({own(), ""}, cache());
  struct Case {
    const char* why;
    std::string name, grid;
  };
  const Case cases[] = {
      {"a grid the game cannot read", "BROKEN", "0 1 x"},
      {"a name that leaves the folder", "../escape", grid('0')},
      {"a name with a slash", "a/b", grid('0')},
  };
  for (const Case& c : cases) {
    const std::uint64_t hash = levelHash(bytesOf("p"), bytesOf(c.grid));
    EXPECT_THROW(levels.keep(c.name, hash, bytesOf("p"), bytesOf(c.grid)), common::Error) << c.why;
    EXPECT_FALSE(levels.find(c.name, hash)) << c.why;
  }
  // Files that are not the level the host named are not kept under its hash.
  EXPECT_THROW(levels.keep("ARENA", levelHash(bytesOf("p"), bytesOf(grid('1'))), bytesOf("p"),
                           bytesOf(grid('0'))),
               common::Error);
  EXPECT_FALSE(std::filesystem::exists(cache()));
  EXPECT_THROW(LevelCache({own(), ""}, "").keep("ARENA", 1, bytesOf("p"), bytesOf(grid('0'))),
               common::Error);
}

// A host that sends level after level fills no disk: past the quota the level used least
// recently goes, and one found again counts as used.
TEST_F(LevelCacheTest, StaysWithinItsQuotaDroppingTheLeastRecentlyUsed) {
  const std::vector<std::uint8_t> picture(10000, 7);
  const std::uint64_t levelBytes = picture.size() + grid('0').size();
  const LevelCache levels({own(), ""}, cache(), 2 * levelBytes + levelBytes / 2);
  std::string kept[3];
  std::uint64_t hashes[3];
  const char* names[3] = {"A", "B", "C"};
  const auto hour = std::chrono::hours(1);
  for (int n = 0; n < 3; ++n) {
    const std::vector<std::uint8_t> g = bytesOf(grid(char('0' + n)));
    hashes[n] = levelHash(picture, g);
    kept[n] = levels.keep(names[n], hashes[n], picture, g).path;
    if (n == 1) {
      // A was kept two hours ago and B one, then A was played again.
      const auto now = std::filesystem::file_time_type::clock::now();
      std::filesystem::last_write_time(std::filesystem::path(kept[0]).parent_path(),
                                       now - 2 * hour);
      std::filesystem::last_write_time(std::filesystem::path(kept[1]).parent_path(), now - hour);
      EXPECT_EQ(pathOf(levels.find("A", hashes[0])), kept[0]);
    }
  }
  EXPECT_EQ(pathOf(levels.find("A", hashes[0])), kept[0]);
  EXPECT_FALSE(levels.find("B", hashes[1]));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(kept[1]).parent_path()));
  EXPECT_EQ(pathOf(levels.find("C", hashes[2])), kept[2]);
  // A level larger than the whole quota is still kept for the match it came for.
  const LevelCache tiny({own(), ""}, cache(), 1);
  const std::string big =
      tiny.keep("D", levelHash(picture, bytesOf(grid('3'))), picture, bytesOf(grid('3'))).path;
  EXPECT_TRUE(std::filesystem::exists(big + ".txt"));
  EXPECT_FALSE(std::filesystem::exists(kept[2] + ".txt"));
}

TEST(LevelCacheFolder, FollowsXdgCacheHomeThenHome) {
  const char* savedCache = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string cacheValue = savedCache ? savedCache : "";
  const std::string homeValue = savedHome ? savedHome : "";
  setenv("XDG_CACHE_HOME", "/var/c", 1);
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(levelCacheFolder(), "/var/c/skarna/levels");
  setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(levelCacheFolder(), "/home/p/.cache/skarna/levels");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("HOME");
  EXPECT_EQ(levelCacheFolder(), "");
  if (savedCache) setenv("XDG_CACHE_HOME", cacheValue.c_str(), 1);
  if (savedHome) setenv("HOME", homeValue.c_str(), 1);
}

}  // namespace
}  // namespace levels
