#pragma once
// One tick of the match: the order of its steps, written down once. The rules run here; what a
// tick draws and how it reaches the screen, the input and the kill notice come in through
// TickHooks, so the rules run headless in tests and the frame joins its drawing without
// reordering anything.
#include <string>

#include "game/rules/actions.h"
#include "game/rules/drawn_motion.h"
#include "game/rules/match_event.h"
#include "game/rules/match_state.h"

namespace game {

class TickHooks {
 public:
  virtual ~TickHooks() = default;
  // Step 2: false ends the tick after the refill.
  virtual bool canDraw() = 0;
  // Step 3: the actions the players hold.
  virtual ActionSet sampleInput() = 0;
  // Step 4: fill black, background, blood splats.
  virtual void drawFloor(const MatchState&) {}
  // Inside the lasers (steps 7, 8): one beam segment, item 0 horizontal, 1 vertical.
  virtual void drawBeamSegment(int /*item*/, int /*screenX*/, int /*screenY*/) {}
  // Step 15: both figures, shaken as the rules drew it.
  virtual void drawFigures(const MatchState&, const FigureShakes&) {}
  // Step 16: clear brush, mine warnings, scores, energy bars, canvas release.
  virtual void drawHud(const MatchState&) {}
  // After a victory whose last kill came after step 16: the head-up display drawn again over
  // its own strip, since no later frame would show the final score behind the winner notice.
  virtual void redrawHud(const MatchState&) {}
  // Step 19: the proximity markers after the rules swung them; called only when markersShown.
  virtual void drawProximityMarkers(const MatchState&, const MarkerLeans&) {}
  // Step 20.
  virtual void flip() {}
  // The kill notice: shown without waiting, or waiting until it has closed.
  virtual void showNotice(const std::string& text) = 0;
  virtual void showNoticeModal(const std::string& text) = 0;
  // Steps 7 to 12 as they happen; a death or a victory just before its notice.
  virtual void matchEvent(MatchEvent /*event*/, int /*player*/) {}
};

// The whole tick, steps 1 to 20.
void runTick(MatchState& state, TickHooks& hooks);

}  // namespace game
