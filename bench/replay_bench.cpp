// Headless re-run speed of a long replay: an hour of random play on the default install's maze
// level, recorded in memory as the program records a match, then re-run from its bytes several
// times. Ends with the summary lines "replay_ticks_per_s:" and "replay_kb_per_hour:".
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/replay/replay_reader.h"
#include "game/replay/replay_recorder.h"
#include "game/replay/resimulation.h"
#include "game/rules/level_walls.h"
#include "game/rules/match_state.h"
#include "game/rules/tick.h"
#include "levels/grid_file.h"

namespace {

constexpr std::uint64_t HourOfTicks = 360000;

class MemorySink final : public game::ReplaySink {
 public:
  explicit MemorySink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool write(std::span<const std::uint8_t> bytes) override {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return true;
  }
  std::string error() const override { return {}; }

 private:
  std::vector<std::uint8_t>& bytes_;
};

// Keys held for a while each, changed at random.
class RandomPlay {
 public:
  game::ActionSet next() {
    for (int a = 0; a < game::ActionCount; ++a) {
      if (flip_(rng_)) held_ = game::ActionSet(std::uint16_t(held_.bits() ^ (1u << a)));
    }
    return held_;
  }

 private:
  std::mt19937 rng_{2024};
  std::bernoulli_distribution flip_{0.01};
  game::ActionSet held_;
};

std::vector<std::uint8_t> recordHour(const std::string& assets) {
  game::MatchState state = game::initialMatchState();
  game::placeLevelWalls(state.wallMap, levels::readGridFile(assets + "/single/maze.txt"));
  state.levelName = "MAZE";
  state.maxKills = 30000;
  game::ReplayHeader header;
  header.programVersion = "bench";
  header.levelName = state.levelName;
  header.maxKills = state.maxKills;
  header.start = state;
  std::vector<std::uint8_t> bytes;
  game::ReplayRecorder recorder(std::make_unique<MemorySink>(bytes), header, 0);
  RandomPlay play;
  for (std::uint64_t t = 0; t < HourOfTicks; ++t) {
    recorder.tickStarting(state, std::int64_t(t) * 10);
    const game::ActionSet input = play.next();
    recorder.tickDrawn(input);
    game::runTick(state, input);
  }
  recorder.end(state, game::MatchEnding::Escape);
  return bytes;
}

}  // namespace

int main() {
  const std::vector<std::uint8_t> bytes = recordHour(BENCH_ASSETS_DIR);
  const game::Replay replay = game::readReplay(bytes);
  double best = 0;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    game::Resimulation resim(replay);
    resim.run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (resim.status() != game::ResimulationStatus::Ended) {
      std::printf("the re-run differs: %s\n", resim.mismatch().c_str());
      return 1;
    }
    const double rate = double(resim.tick()) / seconds;
    std::printf("re-run %d: %llu ticks in %.3f s\n", run + 1,
                static_cast<unsigned long long>(resim.tick()), seconds);
    if (rate > best) best = rate;
  }
  std::printf("replay_ticks_per_s: %.0f\nreplay_kb_per_hour: %.1f\n", best,
              double(bytes.size()) / 1024.0);
  return 0;
}
