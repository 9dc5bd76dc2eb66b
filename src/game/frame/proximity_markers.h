#pragma once
// The proximity markers: a small swinging arrow in each player's colour above each figure,
// drawn while the two players are close, so that the look-alike figures can be told apart.
#include <cstdint>

#include "game/rules/match_state.h"
#include "platform/canvas.h"

namespace game {

// One step of the marker animation: the phase grows by 0.1 (kept in single precision) and
// flips to its negative once past 9.
float nextArrowPhase(float arrowPhase);
// How far the arrow's upper end leans left: |phase| rounded to the nearest, ties to even.
int arrowLean(float arrowPhase);

// The marker of player 1 (player == 1) or player 2 (any other value) whose figure is shown at
// (x, y); advances arrowPhase. Leaves the pen as it found it and the brush in the marker colour.
void drawProximityMarker(plat::Canvas& canvas, float& arrowPhase, std::int16_t player, int x,
                         int y);

// Both markers, at the shown positions, when the logical positions are close.
void drawProximityMarkers(plat::Canvas& canvas, MatchState& state);

}  // namespace game
