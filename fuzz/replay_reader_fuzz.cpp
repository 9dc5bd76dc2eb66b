// A replay file of any bytes: it reads into a Replay or is refused with a one-line reason, and a
// replay that reads re-runs to an end (ended, incomplete or a mismatch) without a fault. Replays
// of more than a few thousand ticks are only read, so that each input stays quick.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/replay/replay_reader.h"
#include "game/replay/resimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::Replay replay;
  try {
    replay = game::readReplay(std::span(data, size));
  } catch (const game::ReplayError& e) {
    const std::string why = e.what();
    if (why.empty() || why.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (replay.damaged && replay.damage.empty()) std::abort();
  if (replay.tickTotal > 20000) return 0;
  game::Resimulation run(replay);
  run.run();
  if (run.status() == game::ResimulationStatus::Mismatch && run.mismatch().empty()) std::abort();
  return 0;
}
