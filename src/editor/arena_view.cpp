#include "editor/arena_view.h"

#include <array>

namespace editor {
namespace {

using levels::CellSize;
using levels::GridCell;

plat::Color blend(plat::Color a, plat::Color b, int percentOfB) {
  auto channel = [&](std::uint8_t x, std::uint8_t y) {
    return std::uint8_t((x * (100 - percentOfB) + y * percentOfB + 50) / 100);
  };
  return plat::rgb(channel(plat::redOf(a), plat::redOf(b)),
                   channel(plat::greenOf(a), plat::greenOf(b)),
                   channel(plat::blueOf(a), plat::blueOf(b)));
}

// Digits 1 and 2 in 3 x 5 dots, drawn three pixels a dot.
constexpr std::array<const char*, 5> One{".#.", "##.", ".#.", ".#.", "###"};
constexpr std::array<const char*, 5> Two{"##.", "..#", ".#.", "#..", "###"};

void markStart(plat::Picture& view, GridCell cell, plat::Color colour,
               const std::array<const char*, 5>& digit) {
  const int left = cell.column * CellSize;
  const int top = cell.row * CellSize;
  for (int y = 0; y < CellSize; ++y) {
    for (int x = 0; x < CellSize; ++x) {
      const bool frame = x < 2 || y < 2 || x >= CellSize - 2 || y >= CellSize - 2;
      const int dx = (x - 7) / 3;
      const int dy = (y - 4) / 3;
      const bool dot =
          x >= 7 && y >= 4 && dx < 3 && dy < 5 && digit[std::size_t(dy)][std::size_t(dx)] == '#';
      if (frame || dot) view.at(left + x, top + y) = colour;
    }
  }
}

}  // namespace

plat::Picture composeArenaView(const plat::Picture& background, const levels::LevelGrid& grid,
                               const levels::LevelReport& report) {
  constexpr int width = levels::ArenaColumns * CellSize;
  constexpr int height = levels::ArenaRows * CellSize;
  plat::Picture view = plat::Picture::filled(width, height, plat::Black);
  const int w = std::min(width, background.width);
  for (int y = 0; y < std::min(height, background.height); ++y) {
    for (int x = 0; x < w; ++x) view.at(x, y) = background.at(x, y);
  }
  std::vector<bool> cutOff(std::size_t(levels::ArenaColumns * levels::ArenaRows));
  for (GridCell c : report.cutOff)
    cutOff[std::size_t(c.row * levels::ArenaColumns + c.column)] = true;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int column = x / CellSize;
      const int row = y / CellSize;
      plat::Color& p = view.at(x, y);
      if (grid.wall(column, row) && hatched(x % CellSize, y % CellSize))
        p = blend(p, WallHatch, 60);
      else if (cutOff[std::size_t(row * levels::ArenaColumns + column)])
        p = blend(p, CutOffTint, 50);
      if (x % CellSize == 0 || y % CellSize == 0) p = blend(p, plat::Black, 35);
    }
  }
  markStart(view, levels::Player1StartCell, Player1Mark, One);
  markStart(view, levels::Player2StartCell, Player2Mark, Two);
  return view;
}

}  // namespace editor
