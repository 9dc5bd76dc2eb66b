// A level's grid of any content: it reads whole into the 31 x 24 cells, or it is refused as not
// a grid; the walls read, written by the one grid writer, read back the same.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "common/error.h"
#include "levels/grid_file.h"
#include "levels/grid_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  levels::LevelGrid grid;
  try {
    grid = levels::parseGrid(std::span<const std::uint8_t>(data, size), "level.txt");
  } catch (const common::Error& e) {
    const std::string why = e.what();
    if (why.rfind("Invalid numeric input.\nlevel.txt ", 0) != 0) std::abort();
    return 0;
  }
  const levels::LevelGrid walls = levels::plainWalls(grid);
  const std::string text = levels::gridText(walls);
  const std::span<const std::uint8_t> written(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
  if (levels::parseGrid(written, "level.txt") != walls) std::abort();
  return 0;
}
