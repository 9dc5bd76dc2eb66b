#pragma once
// Network duels played out in one process on a virtual clock: two sides, each a DuelSession with
// a scripted player, joined by a simulated link that delays, loses, repeats and reorders
// packets. Both sides record their confirmed ticks as replays; what they counted and measured
// comes back in a report. The network test and `make netsim` run it.
#include <cstdint>
#include <string>

#include "game/net/simulated_network.h"

namespace netsim {

struct DuelSettings {
  game::LinkFaults faults{0, 150, 0.05, 0.02};
  std::uint32_t seed = 1;
  int matches = 100;
  int matchSeconds = 300;  // a match ends by a victory or after this much play
  std::int16_t maxKills = 10;
  // Changes one byte of the joiner's state at this tick of the first match (0: never).
  int corruptAtTick = 0;
};

struct DuelReport {
  int matches = 0;
  std::int64_t ticks = 0;       // confirmed, both sides agreeing
  int desyncs = 0;              // matches that ended out of step
  int maxRollback = 0;          // ticks run again at once
  std::int64_t stallTicks = 0;  // frames a side waited for the other
  double kbytesPerSecond = 0;   // sent by one side, per second of play
  int laserKills = 0;
  int mineDeaths = 0;
  int teleports = 0;
  int victories = 0;
  int differentReplays = 0;              // matches whose two replays are not the same
  std::int64_t detectedAfterTicks = -1;  // for corruptAtTick: ticks until the match stopped
  std::string firstProblem;
};

DuelReport runDuels(const DuelSettings& settings);

}  // namespace netsim
