#pragma once
// The arena's geometry: a level's 31 x 24 square cells of 23 pixels, whose top-left corner lies
// at (43, 24) on the 800 x 600 frame.
#include "levels/level_grid.h"

namespace game {

using levels::ArenaColumns;
using levels::ArenaRows;
using levels::CellSize;
constexpr int ArenaLeft = 43;
constexpr int ArenaTop = 24;

}  // namespace game
