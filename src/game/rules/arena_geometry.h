#pragma once
// The arena's geometry: 31 x 24 square cells of 23 pixels, whose top-left corner lies at
// (43, 24) on the 800 x 600 frame. The game and the asset generator both build on it.

namespace game {

constexpr int CellSize = 23;
constexpr int ArenaColumns = 31;
constexpr int ArenaRows = 24;
constexpr int ArenaLeft = 43;
constexpr int ArenaTop = 24;

}  // namespace game
