#include "game/frame/proximity_markers.h"

#include <vector>

#include "game/rules/rules.h"

namespace game {

void drawProximityMarker(plat::Canvas& canvas, int lean, std::int16_t player, int x, int y) {
  plat::Color pen = canvas.penColor();
  if (player == 1) {
    canvas.setBrushColor(0xFF0000);
    canvas.setPenColor(0xBB0000);
  } else {
    canvas.setBrushColor(0x0000FF);
    canvas.setPenColor(0x0000BB);
  }
  const int d = lean;
  const std::vector<std::vector<plat::Point>> polygons = {
      {{x + 51, y + 16}, {x + 56, y + 16}, {x + 53, y + 18}, {x + 48, y + 18}},
      {{x + 55, y + 16}, {x + 64, y + 16}, {x + 63, y + 18}, {x + 58, y + 18}},
      {{x + 63 - d, y + 8}, {x + 66 - d, y + 6}, {x + 60, y + 16}, {x + 58, y + 18}},
      {{x + 58 - d, y + 8}, {x + 61 - d, y + 6}, {x + 66 - d, y + 6}, {x + 63 - d, y + 8}},
      {{x + 58 - d, y + 8},
       {x + 63 - d, y + 8},
       {x + 58, y + 18},
       {x + 63, y + 18},
       {x + 53, y + 23},
       {x + 48, y + 18},
       {x + 53, y + 18}},
  };
  for (const auto& points : polygons) canvas.polygon(points);
  canvas.setPenColor(pen);
  canvas.release();
}

void drawProximityMarkers(plat::Canvas& canvas, const MatchState& state, const MarkerLeans& leans) {
  if (!markersShown(state)) return;
  drawProximityMarker(canvas, leans.player1, 1, state.player1.shownX, state.player1.shownY);
  drawProximityMarker(canvas, leans.player2, 2, state.player2.shownX, state.player2.shownY);
}

}  // namespace game
