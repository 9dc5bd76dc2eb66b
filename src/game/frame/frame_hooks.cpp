#include "game/frame/frame_hooks.h"

#include "game/frame/floor_and_figures.h"
#include "game/frame/hud.h"
#include "game/frame/proximity_markers.h"

namespace game {

void FrameHooks::drawFloor(const MatchState& state) {
  game::drawFloor(display_, images_, state);
}

void FrameHooks::drawBeamSegment(int item, int screenX, int screenY) {
  display_.draw(images_.beams, item, screenX, screenY);
}

void FrameHooks::drawFigures(const MatchState& state, const FigureShakes& shakes) {
  game::drawFigures(display_, images_, state, shakes);
}

void FrameHooks::drawHud(const MatchState& state) {
  game::drawHud(display_.canvas(), state);
}

void FrameHooks::redrawHud(const MatchState& state) {
  game::redrawHud(display_.canvas(), state);
}

void FrameHooks::drawProximityMarkers(const MatchState& state, const MarkerLeans& leans) {
  game::drawProximityMarkers(display_.canvas(), state, leans);
}

}  // namespace game
