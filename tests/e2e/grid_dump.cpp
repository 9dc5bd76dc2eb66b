// e2e_grid_dump FILE: the grid file as the game reads it, 24 lines of 31 digits (1 wall), so
// that the end-to-end tests can look at single cells. Exit 1 with the reader's message when the
// game could not read it.
#include <cstdio>

#include "common/error.h"
#include "levels/grid_file.h"
#include "levels/level_grid.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: e2e_grid_dump FILE\n");
    return 2;
  }
  levels::LevelGrid grid;
  try {
    grid = levels::readGridFile(argv[1]);
  } catch (const common::Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  for (int row = 0; row < levels::ArenaRows; ++row) {
    for (int column = 0; column < levels::ArenaColumns; ++column)
      std::putchar(grid.wall(column, row) ? '1' : '0');
    std::putchar('\n');
  }
  return 0;
}
