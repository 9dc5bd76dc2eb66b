#pragma once
// A level's walls as cells: 24 rows of 31 square cells of 23 pixels, each wall or floor, and the
// two cells the players start from. The game places them in the arena of a match; the editor,
// the checks and the asset generator work on them as they are.
#include <array>
#include <cstdint>

namespace levels {

constexpr int CellSize = 23;
constexpr int ArenaColumns = 31;
constexpr int ArenaRows = 24;
constexpr int GridValueCount = ArenaColumns * ArenaRows;  // 744

struct GridCell {
  int column = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

// The cells the players start from and are sent back to after a death: opposite corners.
constexpr GridCell Player1StartCell{0, 0};
constexpr GridCell Player2StartCell{ArenaColumns - 1, ArenaRows - 1};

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
  // [row][column]: the value the grid file gives the cell, its lowest 8 bits; 0 is floor and any
  // other value a wall. The editor's cells are 0 and 1.
  std::array<std::array<std::uint8_t, ArenaColumns>, ArenaRows> cells{};

  std::uint8_t value(int column, int row) const {
    return cells[std::size_t(row)][std::size_t(column)];
  }
  bool wall(int column, int row) const { return value(column, row) != 0; }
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

// The same walls with every wall cell 1, as the editor keeps and writes them.
LevelGrid plainWalls(const LevelGrid& grid);

}  // namespace levels
