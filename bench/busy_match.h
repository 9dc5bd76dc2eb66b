#pragma once
// The busiest match a frame has to draw, on the default install's first level: both players
// three cells apart in one row, facing each other and firing, so beams, hits and the proximity
// markers are all drawn; 300 blood splats; both warned of a mine; two-digit scores and full
// energy bars.
#include <string>

#include "game/frame/headless_frame.h"
#include "game/rules/actions.h"
#include "game/rules/match_state.h"

namespace bench {

struct BusyMatch {
  // Pictures and grid from the asset folder (single/arena.bmp and .txt, single/objekt/krv*.bmp).
  explicit BusyMatch(const std::string& assets);

  // One whole tick, energies topped up first so that both keep firing and nobody dies.
  void tick();
  // The least any frame costs on the same surface: the fill and the background.
  void floor();

  game::HeadlessFrame frame;
  game::MatchState state;
  game::ActionSet fire;
};

}  // namespace bench
