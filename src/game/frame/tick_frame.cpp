#include "game/frame/tick_frame.h"

#include "game/frame/floor_and_figures.h"
#include "game/frame/hud.h"
#include "game/frame/proximity_markers.h"
#include "game/rules/rules.h"

namespace game {
namespace {

void drawBeam(plat::Display& display, const GameImages& images, const Beam& beam) {
  if (!beam.fired) return;
  for (int i = 1; i <= beam.length; ++i) {
    const BeamSegment segment = beamSegment(beam, i);
    display.draw(images.beams, segment.item, segment.screenX, segment.screenY);
  }
}

}  // namespace

void drawTick(plat::Display& display, const GameImages& images, FloorPicture& floor,
              const MatchState& after, const TickOutcome& outcome) {
  floor.draw(display, images, after.bloodMap, outcome.newSplats);
  drawBeam(display, images, outcome.beams[0]);
  drawBeam(display, images, outcome.beams[1]);
  drawFigures(display, images, after, outcome.shakes);
  drawHud(display.canvas(), outcome.hud);
  // The winning kill came after the head-up display: no later frame would show the final score
  // behind the winner's notice, so this one does.
  const HudValues final = hudValues(after);
  if (outcome.winners != 0 &&
      (final.score1 != outcome.hud.score1 || final.score2 != outcome.hud.score2))
    redrawHud(display.canvas(), final);
  if (outcome.markers) drawProximityMarkers(display.canvas(), after, outcome.leans);
}

TickOutcome stillOutcome(const MatchState& state) {
  TickOutcome still;
  still.hud = hudValues(state);
  return still;
}

}  // namespace game
