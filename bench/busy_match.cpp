#include "bench/busy_match.h"

#include <random>
#include <stdexcept>

#include "game/frame/game_images.h"
#include "game/rules/level_walls.h"
#include "levels/grid_file.h"

namespace bench {
namespace {

constexpr int Splats = 300;
constexpr int Apart = 3;  // cells between the two players

// The leftmost cell of the longest run of floor in one row, and its length.
struct Run {
  int column = 0, row = 0, length = 0;
};

Run longestFloorRun(const game::WallMap& walls) {
  Run best;
  for (int row = 0; row < game::ArenaRows; ++row) {
    int start = 0;
    for (int column = 0; column <= game::ArenaColumns; ++column) {
      const bool floor =
          column < game::ArenaColumns && walls[std::size_t(game::wallIndex(column, row))] == 0;
      if (floor) continue;
      if (column - start > best.length) best = {start, row, column - start};
      start = column + 1;
    }
  }
  return best;
}

void place(game::Player& p, int column, int row, std::uint8_t facing) {
  p.x = p.shownX = std::uint16_t(column * game::CellSize);
  p.y = p.shownY = std::uint16_t(row * game::CellSize);
  p.facing = facing;
}

}  // namespace

BusyMatch::BusyMatch(const std::string& assets) : state(game::initialMatchState()) {
  auto& images = frame.images();
  images.background.load(game::BackgroundItem, assets + "/single/arena.bmp");
  game::fillBloodImages(images.blood, assets + "/single/objekt",
                        [](const std::string& e) { throw std::runtime_error(e); });
  frame.reinitialize();
  game::placeLevelWalls(state.wallMap, levels::readGridFile(assets + "/single/arena.txt"));

  const Run run = longestFloorRun(state.wallMap);
  if (run.length < Apart + 1) throw std::runtime_error("no row of the level is long enough");
  const int left = run.column + (run.length - Apart - 1) / 2;
  place(state.player1, left, run.row, game::FacingRight);
  place(state.player2, left + Apart, run.row, game::FacingLeft);
  // Each warned by its own mine in the cell behind it.
  state.player1.mineX = state.player1.x - game::CellSize;
  state.player1.mineY = state.player1.y;
  state.player2.mineX = state.player2.x + game::CellSize;
  state.player2.mineY = state.player2.y;
  state.player1.score = 12;
  state.player2.score = 34;
  state.maxKills = 100;

  std::mt19937 random(1);
  for (int laid = 0; laid < Splats;) {
    auto& cell = state.bloodMap[random() % state.bloodMap.size()];
    if (cell != 0) continue;
    cell = std::uint8_t(1 + random() % game::BloodPictureCount);
    ++laid;
  }
  fire.add(game::Action::Player1Laser);
  fire.add(game::Action::Player2Laser);
}

void BusyMatch::tick() {
  state.player1.energy = state.player2.energy = 300;
  frame.tick(state, fire);
}

void BusyMatch::floor() {
  auto& display = frame.display();
  display.fill();
  display.draw(frame.images().background, game::BackgroundItem, game::ArenaLeft, game::ArenaTop);
}

}  // namespace bench
