#include "maze_grid.h"

#include <string>
#include <utility>
#include <vector>

#include "lcg.h"

namespace assetgen {
namespace {

// Maze rooms sit on even columns and even rows of the top half: 16 x 6 of them, with wall
// cells between them that the carving opens.
constexpr int RoomColumns = (ArenaColumns + 1) / 2;
constexpr int RoomRows = 6;
constexpr int HallRow = 2 * RoomRows - 1;

using Half = std::array<std::string, ArenaRows / 2>;

void carveTree(Half& half, Lcg& rng) {
  std::vector<std::vector<bool>> visited(RoomRows, std::vector<bool>(RoomColumns, false));
  std::vector<std::pair<int, int>> path{{0, 0}};
  visited[0][0] = true;
  while (!path.empty()) {
    const auto [i, j] = path.back();
    std::vector<std::pair<int, int>> open;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
      const int ni = i + step[0];
      const int nj = j + step[1];
      if (ni >= 0 && nj >= 0 && ni < RoomColumns && nj < RoomRows && !visited[nj][ni]) {
        open.emplace_back(ni, nj);
      }
    }
    if (open.empty()) {
      path.pop_back();
      continue;
    }
    const auto [ni, nj] = open[std::size_t(rng.below(int(open.size())))];
    half[std::size_t(j + nj)][std::size_t(i + ni)] = '.';  // the wall between the two rooms
    visited[nj][ni] = true;
    path.emplace_back(ni, nj);
  }
}

void openLoops(Half& half, Lcg& rng) {
  for (int r = 0; r < HallRow; ++r) {
    for (int c = 0; c < ArenaColumns; ++c) {
      const bool between = (r % 2) != (c % 2);
      if (between && half[r][c] == '#' && rng.unit() < 0.16) half[r][c] = '.';
    }
  }
}

}  // namespace

WallGrid mazeGrid(std::uint32_t seed) {
  Lcg rng(seed);
  Half half;
  for (int r = 0; r < ArenaRows / 2; ++r) {
    half[r].assign(ArenaColumns, '#');
    for (int c = 0; c < ArenaColumns; ++c) {
      if (r % 2 == 0 && c % 2 == 0) half[r][c] = '.';
    }
  }
  carveTree(half, rng);
  openLoops(half, rng);
  // The hall between the two mazes, broken by three posts so no beam crosses it whole.
  half[HallRow].assign(ArenaColumns, '.');
  for (int c : {7, 15, 23}) half[HallRow][c] = '#';

  std::array<std::string_view, ArenaRows / 2> rows;
  for (int r = 0; r < ArenaRows / 2; ++r) rows[r] = half[r];
  return gridFromTopHalf(rows);
}

}  // namespace assetgen
