/*
 * Checks a grid by flooding outward from each start cell. A single pass over all cells then counts
 * walls and floors, finds whether the two regions share any cell, and collects the floor cells
 * outside the larger region. describeChecks turns the resulting report into three lines of text,
 * the last of which always passes.
 */
#include "levels/level_checks.h"

#include <array>

namespace levels {
namespace {

using Region = std::array<std::array<bool, ArenaColumns>, ArenaRows>;

// The cells a player standing on `start` can walk to. The start cell itself counts even when
// it is a wall: the player stands there all the same.
Region regionFrom(const LevelGrid& grid, GridCell start, int& size) {
  // `seen` is both the visited set and the result, so each cell is pushed at most once.
  Region seen{};
  // This is a stack-driven flood. The visiting order does not matter, because only the set of
  // cells reached is kept.
  std::vector<GridCell> todo{start};
  seen[std::size_t(start.row)][std::size_t(start.column)] = true;
  size = 1;
  while (!todo.empty()) {
    const GridCell c = todo.back();
    todo.pop_back();
    for (const GridCell step : {GridCell{1, 0}, GridCell{-1, 0}, GridCell{0, 1}, GridCell{0, -1}}) {
      const GridCell next{c.column + step.column, c.row + step.row};
      // Neighbours outside the grid are skipped here, before `seen` is indexed with them. Walls
      // are skipped the same way, so only the start cell itself can be a wall.
      if (grid.wallOrOutside(next.column, next.row)) continue;
      bool& mark = seen[std::size_t(next.row)][std::size_t(next.column)];
      if (mark) continue;
      mark = true;
      ++size;
      todo.push_back(next);
    }
  }
  return seen;
}

std::string place(GridCell c) {
  return "row " + std::to_string(c.row + 1) + ", column " + std::to_string(c.column + 1);
}

std::string cells(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " floor cell" : " floor cells");
}

CheckLine startLine(const LevelReport& r) {
  if (r.startsFree()) return {true, "both start cells are free"};
  if (!r.player1StartFree && !r.player2StartFree) return {false, "both start cells are walls"};
  // Exactly one start is a wall here, since startsFree failed and both are not walls.
  const bool first = !r.player1StartFree;
  return {false, std::string(first ? "player 1's" : "player 2's") + " start cell (" +
                     place(first ? Player1StartCell : Player2StartCell) + ") is a wall"};
}

CheckLine reachLine(const LevelReport& r) {
  if (r.allReachable()) return {true, "every floor cell is reachable from both starts"};
  // When the starts are joined, cutOff holds cells that "cannot be reached". Otherwise its cells
  // are "cut off", after the join message and a semicolon. For example: "the start cells are not
  // joined by floor; 3 floor cells are cut off (the first at row 2, column 5)".
  std::string text = r.startsJoined ? "" : "the start cells are not joined by floor";
  if (!r.cutOff.empty()) {
    if (!text.empty()) text += "; ";
    const std::size_t n = r.cutOff.size();
    text += cells(n) +
            (r.startsJoined ? " cannot be reached"
             : n == 1       ? " is cut off"
                            : " are cut off") +
            " (the first at " + place(r.cutOff.front()) + ")";
  }
  return {false, text};
}

}  // namespace

LevelReport checkLevel(const LevelGrid& grid) {
  LevelReport report;
  report.player1StartFree = !grid.wall(Player1StartCell);
  report.player2StartFree = !grid.wall(Player2StartCell);
  int size1 = 0, size2 = 0;
  const Region from1 = regionFrom(grid, Player1StartCell, size1);
  const Region from2 = regionFrom(grid, Player2StartCell, size2);
  const auto at = [](const Region& region, GridCell c) {
    return region[std::size_t(c.row)][std::size_t(c.column)];
  };
  // The regions meet where a start's player can walk into the other's: a start that is a wall
  // is in no floor region but its own.
  report.startsJoined = false;
  // A tie in size goes to player 1's region.
  const Region& main = size2 > size1 ? from2 : from1;
  for (int row = 0; row < ArenaRows; ++row) {
    for (int column = 0; column < ArenaColumns; ++column) {
      const GridCell c{column, row};
      // One shared cell is enough: it means each start's walk reaches the other's region.
      if (at(from1, c) && at(from2, c)) report.startsJoined = true;
      if (grid.wall(c)) {
        ++report.walls;
        continue;
      }
      ++report.floors;
      // Cells are collected in row-major order, so cutOff.front() is the topmost, then leftmost,
      // cell.
      if (!at(main, c)) report.cutOff.push_back(c);
    }
  }
  return report;
}

std::vector<CheckLine> describeChecks(const LevelReport& report) {
  // The third line is the counts, which never fail.
  return {startLine(report),
          reachLine(report),
          {true, std::to_string(report.walls) + " wall cells, " + std::to_string(report.floors) +
                     " floor cells"}};
}

}  // namespace levels
