#pragma once
// The frame of one tick, drawn from the state the tick left and its outcome, element by element
// in the order of the tick's steps: the floor as the tick found it, the beams, the figures with
// their shake, the head-up display as the tick saw it after its mine deaths, the proximity
// markers. Nothing is presented: the program flips when its own lines are on.
#include "game/frame/floor_picture.h"
#include "game/frame/game_images.h"
#include "game/rules/match_state.h"
#include "game/rules/tick_outcome.h"
#include "platform/display.h"

namespace game {

void drawTick(plat::Display& display, const GameImages& images, FloorPicture& floor,
              const MatchState& after, const TickOutcome& outcome);

// The outcome to draw a match as it stands, with nothing done in it: the head-up display of the
// state and no beams, shakes, splats or markers.
TickOutcome stillOutcome(const MatchState& state);

}  // namespace game
