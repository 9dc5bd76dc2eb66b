/*
 * Writes each grid row as blank-separated 0 (floor) and 1 (wall) digits, ending the row with a
 * newline.
 */
#include "levels/grid_text.h"

namespace levels {

std::string gridText(const LevelGrid& grid) {
  std::string text;
  // Each cell takes exactly two characters: its digit plus a blank or the row's newline.
  text.reserve(std::size_t(ArenaRows * ArenaColumns * 2));
  for (int row = 0; row < ArenaRows; ++row) {
    for (int column = 0; column < ArenaColumns; ++column) {
      if (column > 0) text += ' ';
      text += grid.wall(column, row) ? '1' : '0';
    }
    text += '\n';
  }
  return text;
}

}  // namespace levels
