#pragma once
// Where a figure really is, worked out from where it is drawn, as a player does by watching: a
// figure gliding along a row is bound for the next cell in its way, a figure that jumped has
// teleported there, and a figure whose opponent just scored was killed and glides home to its
// start cell, whatever way its drawing takes.
#include <cstdint>

#include "game/bot/computer_view.h"
#include "levels/level_grid.h"

namespace game {

using levels::GridCell;

class FigureTracker {
 public:
  // `number`: the player it follows, 1 or 2, for its start cell.
  explicit FigureTracker(int number) : number_(number) {}

  // The figure as the screen shows it now; `died`: it was killed since the last look.
  void see(const SeenFigure& figure, bool died);

  // The cell the rules have it on.
  GridCell cell() const { return {int(targetX_) / CellSize, int(targetY_) / CellSize}; }
  // Still drawn away from its cell: it cannot step before it arrives.
  bool gliding() const { return gliding_; }

 private:
  int number_;
  bool seen_ = false;
  bool homing_ = false;
  bool gliding_ = false;
  std::uint16_t lastX_ = 0, lastY_ = 0;
  std::uint16_t targetX_ = 0, targetY_ = 0;
};

}  // namespace game
