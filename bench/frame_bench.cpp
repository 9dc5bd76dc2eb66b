// The cost of one whole tick of a busy match against the least any frame costs (fill and
// background) on the same surface, each timed tick by tick, and the ratio of the two medians.
// Ends with the summary lines "tick_us:", "floor_us:" and "tick_to_floor:".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/busy_match.h"

namespace {

using Clock = std::chrono::steady_clock;

bench::BusyMatch& match() {
  static bench::BusyMatch m(BENCH_ASSETS_DIR);
  return m;
}

// Per-call times of the last run of each benchmark, in microseconds.
std::vector<double> tickTimes, floorTimes;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

template <typename Step>
void timed(benchmark::State& state, std::vector<double>& times, Step step) {
  times.clear();
  for (auto _ : state) {
    const auto start = Clock::now();
    step();
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.counters["median_us"] = median(times);
}

void busyTick(benchmark::State& state) {
  timed(state, tickTimes, [] { match().tick(); });
}
BENCHMARK(busyTick)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void floorOnly(benchmark::State& state) {
  timed(state, floorTimes, [] {
    match().floor();
    benchmark::DoNotOptimize(match().frame.surface().pixels());
  });
}
BENCHMARK(floorOnly)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  match();  // loads the level before anything is timed
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double tick = median(tickTimes), floor = median(floorTimes);
  std::printf("tick_us: %.1f\nfloor_us: %.1f\ntick_to_floor: %.2f\n", tick, floor,
              floor > 0 ? tick / floor : 0.0);
  return 0;
}
