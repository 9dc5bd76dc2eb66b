#include "game/frame/headless_frame.h"

#include "game/frame/hud.h"
#include "game/rules/tick.h"

namespace game {

HeadlessFrame::HeadlessFrame() {
  setUpStoredImages(images_);
  attachImages(display_, images_);
  reinitialize();
}

void HeadlessFrame::reinitialize() {
  display_.initialize();
  applyHudTextStyle(display_.canvas());
}

void HeadlessFrame::tick(MatchState& state, ActionSet input) {
  hooks_.input = input;
  runTick(state, hooks_);
}

}  // namespace game
