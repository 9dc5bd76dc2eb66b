#include "game/replay/replay_check.h"

#include <cstdio>

#include "game/replay/replay_reader.h"
#include "game/replay/resimulation.h"

namespace game {

std::string hashText(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

ReplayCheck checkReplayFile(const std::string& path) {
  Replay replay;
  try {
    replay = readReplayFile(path);
  } catch (const ReplayError& e) {
    return {2, path + ": " + e.what()};
  }
  Resimulation run(replay);
  run.run();
  switch (run.status()) {
    case ResimulationStatus::Ended:
      return {0,
              "ok: " + std::to_string(run.tick()) + " ticks, final hash " + hashText(run.hash())};
    case ResimulationStatus::Incomplete:
      return {0, "ok: " + std::to_string(run.tick()) + " ticks, final hash " +
                     hashText(run.hash()) + ", incomplete (its program ended without closing it)"};
    default:
      return {1, "mismatch at tick " + std::to_string(run.mismatchTick()) + ": " + run.mismatch()};
  }
}

}  // namespace game
