// The replay folder: names, the newest kept, and the replays of killed programs.
#include "game/replay/replay_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/replay/replay_format.h"
#include "game/replay/replay_reader.h"
#include "tests/replay/recorded_match.h"
#include "tests/rules/rules_fixture.h"
#include "tests/support/temp_folder.h"

namespace replay_test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

std::string replayBytes(bool closed) {
  RecordedMatch match(rules_test::openArena(), [](std::uint64_t) { return game::ActionSet(); });
  match.play(300);
  if (closed) match.end();
  return {match.bytes.begin(), match.bytes.end()};
}

TEST(ReplayFolder, NameSaysDateTimeAndLevel) {
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 4;
  t.tm_mday = 1;
  t.tm_hour = 14;
  t.tm_min = 3;
  t.tm_sec = 22;
  EXPECT_EQ(game::replayFileName(t, "ARENA"), "2024-05-01_14-03-22_ARENA.skreplay");
  EXPECT_EQ(game::replayFileName(t, "../a b"), "2024-05-01_14-03-22____a_b.skreplay");
}

TEST(ReplayFolder, NewFileNeverTakesAnExistingName) {
  testing_support::TempFolder folder;
  const std::string inner = folder / "state/skarna/replays";
  std::string first, second;
  auto a = game::createReplayFile(inner, "x.skreplay", &first);
  auto b = game::createReplayFile(inner, "x.skreplay", &second);
  EXPECT_EQ(first, inner + "/x.skreplay");
  EXPECT_EQ(second, inner + "/x_2.skreplay");
  const std::uint8_t byte = 1;
  EXPECT_TRUE(b->write({&byte, 1}));
}

TEST(ReplayFolder, FolderThatCannotBeMadeIsAClearError) {
  testing_support::TempFolder folder;
  folder.write("file", "not a folder");
  try {
    game::createReplayFile(folder / "file/replays", "x.skreplay");
    ADD_FAILURE();
  } catch (const game::ReplayError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot make the replay folder"), std::string::npos);
  }
}

TEST(ReplayFolder, KeepsTheNewestHundred) {
  testing_support::TempFolder folder;
  for (int n = 0; n < 103; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "2024-01-01_00-00-%03d_A.skreplay", n);
    folder.write(name, "x");
  }
  folder.write("notes.txt", "mine");
  game::pruneReplays(folder.path());
  const auto names = namesIn(folder.path());
  EXPECT_EQ(names.size(), 101u);
  EXPECT_FALSE(names.contains("2024-01-01_00-00-002_A.skreplay"));
  EXPECT_TRUE(names.contains("2024-01-01_00-00-003_A.skreplay"));
  EXPECT_TRUE(names.contains("notes.txt"));
}

TEST(ReplayFolder, ReplayOfAKilledProgramIsKeptAsIncomplete) {
  testing_support::TempFolder folder;
  folder.write("a.skreplay", replayBytes(true));
  folder.write("b.skreplay", replayBytes(false));
  folder.write("c.skreplay", "not a replay");
  std::string written;
  auto beingWritten = game::createReplayFile(folder.path(), "d.skreplay", &written);
  const std::string part = replayBytes(false);
  ASSERT_TRUE(
      beingWritten->write({reinterpret_cast<const std::uint8_t*>(part.data()), part.size()}));
  game::markIncompleteReplays(folder.path());
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"a.skreplay", "b-incomplete.skreplay",
                                                           "c.skreplay", "d.skreplay"}));
  EXPECT_FALSE(game::readReplayFile(folder / "b-incomplete.skreplay").complete);
}

}  // namespace
}  // namespace replay_test
