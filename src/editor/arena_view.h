#pragma once
// The picture the editor shows: the level's background at the game's scale with the grid over
// it, its cell lines, the walls hatched, the two start cells framed and numbered, and the floor
// cells the players cannot both reach tinted red.
#include "levels/level_checks.h"
#include "levels/level_grid.h"
#include "platform/picture.h"

namespace editor {

// What the marks look like, for the tests that find them.
constexpr plat::Color WallHatch = plat::rgb(150, 200, 255);
constexpr plat::Color CutOffTint = plat::rgb(230, 30, 30);
constexpr plat::Color Player1Mark = plat::rgb(255, 230, 0);
constexpr plat::Color Player2Mark = plat::rgb(0, 230, 255);

// 713 x 552 pixels; the background is drawn from its top-left corner, black where it ends.
plat::Picture composeArenaView(const plat::Picture& background, const levels::LevelGrid& grid,
                               const levels::LevelReport& report);

// Whether pixel (x, y) of a cell (0 to 22 each way) carries the wall hatching.
constexpr bool hatched(int x, int y) {
  return (x + y) % 6 < 2;
}

}  // namespace editor
