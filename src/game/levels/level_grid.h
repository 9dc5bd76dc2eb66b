#pragma once
// A level's walls as cells: 24 rows of 31, each wall or floor, and the two cells the players
// start from. The editor, the checks and the asset generator share it; the game itself plays on
// WallMap, which levelGridOf reads back.
#include <array>
#include <cstdint>

#include "game/rules/match_state.h"

namespace game {

struct GridCell {
  int column = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

// The cells the players start from and are sent back to after a death.
constexpr GridCell Player1StartCell{Player1StartX / CellSize, Player1StartY / CellSize};
constexpr GridCell Player2StartCell{Player2StartX / CellSize, Player2StartY / CellSize};

constexpr bool insideArena(GridCell c) {
  return c.column >= 0 && c.row >= 0 && c.column < ArenaColumns && c.row < ArenaRows;
}

constexpr bool isStartCell(GridCell c) {
  return c == Player1StartCell || c == Player2StartCell;
}

// The cell turned half a turn about the arena's centre, so that both players meet the same
// arena from their corners.
constexpr GridCell halfTurn(GridCell c) {
  return {ArenaColumns - 1 - c.column, ArenaRows - 1 - c.row};
}
static_assert(halfTurn(Player1StartCell) == Player2StartCell);

struct LevelGrid {
  std::array<std::array<std::uint8_t, ArenaColumns>, ArenaRows> cells{};  // [row][column]

  bool wall(int column, int row) const { return cells[std::size_t(row)][std::size_t(column)] != 0; }
  bool wall(GridCell c) const { return wall(c.column, c.row); }
  // Cells off the arena count as wall, like the ring the game puts around it.
  bool wallOrOutside(int column, int row) const {
    return !insideArena({column, row}) || wall(column, row);
  }
  void set(GridCell c, bool isWall) {
    cells[std::size_t(c.row)][std::size_t(c.column)] = isWall ? 1 : 0;
  }
  bool operator==(const LevelGrid&) const = default;
};

// The arena cells of a wall map, the ring left out; any value but 0 is a wall and becomes 1.
LevelGrid levelGridOf(const WallMap& walls);

}  // namespace game
