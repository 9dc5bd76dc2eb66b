#include "game/frame/floor_and_figures.h"

#include <cstddef>

#include "common/random_int.h"

namespace game {
namespace {

struct ScreenPoint {
  int x;
  int y;
};

// Where a figure is drawn this frame: its shown position, shaken on about half of the frames
// while it glides.
ScreenPoint figurePosition(const Player& p) {
  ScreenPoint at{p.shownX + ArenaLeft, p.shownY + ArenaTop};
  bool gliding = p.shownX != p.x || p.shownY != p.y;
  if (gliding && common::randomInt(2) == 1) {
    int r1 = common::randomInt(2), r2 = common::randomInt(2);
    int r3 = common::randomInt(2), r4 = common::randomInt(2);
    at.x += r3 - r4;
    at.y += r1 - r2;
  }
  return at;
}

void drawFigure(plat::Display& display, const plat::ImageList& set, const Player& p) {
  ScreenPoint at = figurePosition(p);
  display.draw(set, p.facing - 1, at.x, at.y);
}

}  // namespace

void drawFloor(plat::Display& display, const GameImages& images, const MatchState& state) {
  display.fill();
  display.draw(images.background, BackgroundItem, ArenaLeft, ArenaTop);
  for (int cx = 0; cx < ArenaColumns; ++cx) {
    for (int cy = 0; cy < ArenaRows; ++cy) {
      int v = state.bloodMap[std::size_t(bloodIndex(cx, cy))];
      if (v != 0)
        display.draw(images.blood, v - 1, cx * CellSize + ArenaLeft, cy * CellSize + ArenaTop);
    }
  }
}

void drawFigures(plat::Display& display, const GameImages& images, const MatchState& state) {
  drawFigure(display, images.player1Figures, state.player1);
  drawFigure(display, images.player2Figures, state.player2);
}

}  // namespace game
