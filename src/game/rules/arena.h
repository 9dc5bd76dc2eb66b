#pragma once
// Small arena helpers shared by the rules: the step of a facing and the wall test of a cell.
#include <cstddef>
#include <cstdint>

#include "game/rules/match_state.h"

namespace game {

struct CellStep {
  int dc;
  int dr;
};

// One cell in the facing direction; {0, 0} for a value that is no facing.
constexpr CellStep stepOf(std::uint8_t facing) {
  switch (facing) {
    case FacingRight:
      return {1, 0};
    case FacingDown:
      return {0, 1};
    case FacingLeft:
      return {-1, 0};
    case FacingUp:
      return {0, -1};
    default:
      return {0, 0};
  }
}

// Arena cell (cx, cy), the ring included (-1 and one past the arena): false for a wall.
inline bool isFreeCell(const MatchState& state, int cx, int cy) {
  return state.wallMap[std::size_t(wallIndex(cx, cy))] == 0;
}

constexpr int cellColumn(const Player& p) {
  return p.x / CellSize;
}
constexpr int cellRow(const Player& p) {
  return p.y / CellSize;
}

// A dead player's logical position goes back to its start cell; the shown one stays.
inline void sendToStart(Player& p, int playerNumber) {
  p.x = playerNumber == 1 ? Player1StartX : Player2StartX;
  p.y = playerNumber == 1 ? Player1StartY : Player2StartY;
}

}  // namespace game
