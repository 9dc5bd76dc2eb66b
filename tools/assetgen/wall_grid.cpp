#include "wall_grid.h"

#include <stdexcept>

#include "levels/level_checks.h"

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
  for (const levels::CheckLine& line : levels::describeChecks(levels::checkLevel(grid))) {
    if (!line.passed) return line.text;
  }
  return {};
}

}  // namespace assetgen
