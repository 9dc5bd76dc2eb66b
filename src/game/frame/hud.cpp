#include "game/frame/hud.h"

#include <string>

#include "game/rules/rules.h"
#include "platform/display.h"

namespace game {

void applyHudTextStyle(plat::Canvas& canvas) {
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  canvas.font().color = plat::White;
  canvas.font().size = 12;
  canvas.font().name = "MS Sans Serif";
}

plat::Color energyBarColor(std::int16_t energy) {
  auto half = std::int32_t(energy * 0.5);  // truncated toward zero
  return plat::Color(half) + 0x3A5795u;
}

int player2ScoreX(std::int16_t score) {
  if (score < 10) return 750;
  if (score < 100) return 740;
  return 730;
}

void drawMineWarnings(plat::Canvas& canvas, const MatchState& state) {
  if (mineWarning(state, 1)) canvas.textOut(100, 5, MineWarningText);
  if (mineWarning(state, 2)) canvas.textOut(660, 5, MineWarningText);
}

void redrawHud(plat::Canvas& canvas, const MatchState& state) {
  // The pen is black between frames (the markers restore it), so this is all black.
  canvas.setBrushColor(plat::Black);
  canvas.rectangle(0, 0, plat::ScreenWidth, HudStripHeight);
  drawHud(canvas, state);
}

void drawHud(plat::Canvas& canvas, const MatchState& state) {
  canvas.setBrushStyle(plat::BrushStyle::Clear);
  drawMineWarnings(canvas, state);
  canvas.textOut(50, 5, std::to_string(state.player1.score));
  canvas.textOut(player2ScoreX(state.player2.score), 5, std::to_string(state.player2.score));
  canvas.setBrushColor(energyBarColor(state.player1.energy));
  canvas.rectangle(2, 0, state.player1.energy, 4);
  canvas.setBrushColor(energyBarColor(state.player2.energy));
  canvas.rectangle(plat::ScreenWidth - state.player2.energy, 0, plat::ScreenWidth, 4);
  canvas.release();
}

}  // namespace game
