#pragma once
// The proximity markers: a small swinging arrow in each player's colour above each figure,
// drawn while the two players are close, so that the look-alike figures can be told apart.
#include <cstdint>

#include "game/rules/match_state.h"
#include "game/rules/rules.h"  // nextArrowPhase, arrowLean: the swing the markers show
#include "platform/canvas.h"

namespace game {

// The marker of player 1 (player == 1) or player 2 (any other value) whose figure is shown at
// (x, y), its upper end leaning `lean` pixels left. Leaves the pen as it found it and the brush
// in the marker colour.
void drawProximityMarker(plat::Canvas& canvas, int lean, std::int16_t player, int x, int y);

// Both markers, at the shown positions, when the logical positions are close.
void drawProximityMarkers(plat::Canvas& canvas, const MatchState& state, const MarkerLeans& leans);

}  // namespace game
