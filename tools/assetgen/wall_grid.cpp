#include "wall_grid.h"

#include <stdexcept>
#include <vector>

namespace assetgen {

WallGrid gridFromTopHalf(const std::array<std::string_view, ArenaRows / 2>& rows) {
  WallGrid grid;
  for (int r = 0; r < ArenaRows / 2; ++r) {
    if (rows[r].size() != std::size_t(ArenaColumns)) {
      throw std::invalid_argument("row " + std::to_string(r) + " has " +
                                  std::to_string(rows[r].size()) + " cells, not 31");
    }
    for (int c = 0; c < ArenaColumns; ++c) {
      const char mark = rows[r][c];
      if (mark != '#' && mark != '.') {
        throw std::invalid_argument("row " + std::to_string(r) + " has an unknown cell '" +
                                    std::string(1, mark) + "'");
      }
      const std::uint8_t value = mark == '#' ? 1 : 0;
      grid.cells[r][c] = value;
      grid.cells[ArenaRows - 1 - r][ArenaColumns - 1 - c] = value;
    }
  }
  return grid;
}

std::string fairnessProblem(const WallGrid& grid) {
  if (grid.wall(0, 0)) return "the top-left start cell is a wall";
  if (grid.wall(ArenaColumns - 1, ArenaRows - 1)) return "the bottom-right start cell is a wall";
  // The arena is one region when every floor cell is reached from the first corner; the
  // second corner is floor, so it is then reached too.
  std::array<std::array<bool, ArenaColumns>, ArenaRows> seen{};
  std::vector<std::pair<int, int>> todo{{0, 0}};
  seen[0][0] = true;
  while (!todo.empty()) {
    const auto [c, r] = todo.back();
    todo.pop_back();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
      const int nc = c + step[0];
      const int nr = r + step[1];
      if (grid.wallOrOutside(nc, nr) || seen[nr][nc]) continue;
      seen[nr][nc] = true;
      todo.emplace_back(nc, nr);
    }
  }
  for (int r = 0; r < ArenaRows; ++r) {
    for (int c = 0; c < ArenaColumns; ++c) {
      if (!grid.wall(c, r) && !seen[r][c]) {
        return "floor cell (" + std::to_string(c) + ", " + std::to_string(r) +
               ") cannot be reached from the start cells";
      }
    }
  }
  return {};
}

std::string gridText(const WallGrid& grid) {
  std::string text;
  for (const auto& row : grid.cells) {
    for (int c = 0; c < ArenaColumns; ++c) {
      if (c > 0) text += ' ';
      text += char('0' + row[c]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace assetgen
