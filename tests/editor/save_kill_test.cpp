// Killing the editor while it saves: a child process saves levels over and over and is killed
// with SIGKILL at random moments. Every level the game then finds must read whole, and the level
// being saved must hold the old or the new grid and picture, never a mix within one file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/bmp_encoder.h"
#include "common/error.h"
#include "editor/level_folder.h"
#include "levels/grid_file.h"
#include "levels/level_discovery.h"
#include "platform/picture.h"
#include "tests/support/temp_folder.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using levels::LevelGrid;

std::vector<std::uint8_t> picture(std::uint8_t red) {
  return common::encodeBmp24(713, 552, [red](int x, int y) {
    return common::BmpPixel{red, std::uint8_t(x), std::uint8_t(y)};
  });
}

LevelGrid grid(int wallColumn) {
  LevelGrid g;
  for (int r = 2; r < 20; ++r) g.set({wallColumn, r}, true);
  return g;
}

std::vector<std::uint8_t> contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveKill, AKilledSaveLeavesEveryLevelReadable) {
  const std::vector<std::uint8_t> pictures[2] = {picture(10), picture(250)};
  const LevelGrid grids[2] = {grid(5), grid(25)};
  testing_support::TempFolder folder;
  const LevelFolder levels(folder.path());
  levels.write("duel", grids[0], pictures[0]);

  std::mt19937 random(20240611);
  int interrupted = 0;
  constexpr int rounds = 40;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the known level in turn with both versions, and a new level, until killed.
      try {
        for (int i = 0;; ++i) {
          levels.write("duel", grids[i % 2], pictures[i % 2]);
          levels.write("fresh", grids[i % 2], pictures[i % 2]);
        }
      } catch (...) {
      }
      _exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

    // Whatever the game lists reads whole.
    for (const std::string& level : levels::discoverLevels(folder.path())) {
      SCOPED_TRACE(level);
      EXPECT_NO_THROW(levels::readGridFile(levels::resolveFileName(folder / level + ".txt")));
      EXPECT_NO_THROW(plat::loadBmp(levels::resolveFileName(folder / level + ".bmp")));
    }
    // The known level holds one of its versions in each file.
    const LevelGrid read = levels::plainWalls(levels::readGridFile(folder / "duel.txt"));
    EXPECT_TRUE(read == grids[0] || read == grids[1]);
    const std::vector<std::uint8_t> shown = contentOf(folder / "duel.bmp");
    EXPECT_TRUE(shown == pictures[0] || shown == pictures[1]);

    // A kill between the steps leaves a temporary file behind: hidden, and never a level.
    for (const std::string& name : levels::listFolder(folder.path())) {
      if (name.front() != '.') continue;
      ++interrupted;
      fs::remove(folder / name);
    }
    fs::remove(folder / "fresh.bmp");
    fs::remove(folder / "fresh.txt");
  }
  // Not a pass condition (it depends on the machine's speed), but worth seeing in the log.
  std::printf("%d temporary files left by %d kills\n", interrupted, rounds);
}

}  // namespace
}  // namespace editor
