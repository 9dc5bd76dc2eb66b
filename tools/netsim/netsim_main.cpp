// netsim [MATCHES] [SECONDS] [SEED]: network duels on a simulated faulty link, all in this
// process on a virtual clock; one line of figures at the end.
#include <cstdio>
#include <cstdlib>

#include "duel_simulation.h"

int main(int argc, char** argv) {
  netsim::DuelSettings settings;
  settings.matches = argc > 1 ? std::atoi(argv[1]) : 300;
  settings.matchSeconds = argc > 2 ? std::atoi(argv[2]) : 300;
  settings.seed = argc > 3 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 20261215u;
  // Delay 0 to 150 ms with jitter, one packet in ten lost, one in fifty repeated.
  settings.faults = {0, 150, 0.10, 0.02};
  const netsim::DuelReport r = netsim::runDuels(settings);
  std::printf(
      "matches: %d ticks: %lld desyncs: %d max_rollback: %d stall_ticks: %lld kbytes_per_s: %.1f\n",
      r.matches, static_cast<long long>(r.ticks), r.desyncs, r.maxRollback,
      static_cast<long long>(r.stallTicks), r.kbytesPerSecond);
  std::fprintf(stderr, "laser kills %d, mine deaths %d, teleports %d, victories %d%s%s\n",
               r.laserKills, r.mineDeaths, r.teleports, r.victories,
               r.firstProblem.empty() ? "" : "; ", r.firstProblem.c_str());
  return r.desyncs == 0 && r.differentReplays == 0 ? 0 : 1;
}
