// Whole network duels on a simulated faulty link: scripted players on two sides, delay with
// jitter, loss, repeats and reordering; the two sides must never fall out of step, must record
// the same match, and must notice at once when one of them does.
#include "duel_simulation.h"

#include <gtest/gtest.h>

namespace {

struct Batch {
  const char* name;
  double loss;
  std::uint32_t seed;
};

void PrintTo(const Batch& batch, std::ostream* out) {
  *out << batch.name;
}

class DuelSimulationTest : public testing::TestWithParam<Batch> {};

// Four batches of 25 five-minute matches: a hundred in all.
TEST_P(DuelSimulationTest, MatchesOnAFaultyLinkStayInStepAndRecordTheSameMatch) {
  netsim::DuelSettings settings;
  settings.faults = {0, 150, GetParam().loss, 0.02};
  settings.seed = GetParam().seed;
  settings.matches = 25;
  settings.matchSeconds = 300;
  const netsim::DuelReport r = netsim::runDuels(settings);
  EXPECT_EQ(r.desyncs, 0) << r.firstProblem;
  EXPECT_EQ(r.differentReplays, 0) << r.firstProblem;
  EXPECT_GT(r.ticks, 25 * 3000);
  // The matches really had what a duel has.
  EXPECT_GT(r.laserKills, 0);
  EXPECT_GT(r.mineDeaths, 0);
  EXPECT_GT(r.teleports, 0);
  EXPECT_GT(r.victories, 0);
  EXPECT_LE(r.maxRollback, 15);
  RecordProperty("kbytes_per_s", std::to_string(r.kbytesPerSecond));
}

INSTANTIATE_TEST_SUITE_P(Batches, DuelSimulationTest,
                         testing::Values(Batch{"FivePercentLossA", 0.05, 11},
                                         Batch{"FivePercentLossB", 0.05, 12},
                                         Batch{"TenPercentLossA", 0.10, 13},
                                         Batch{"TenPercentLossB", 0.10, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

// One byte of one side's match changed: both sides stop within a second of play.
TEST(DuelSimulation, AChangedByteIsFoundWithinASecond) {
  netsim::DuelSettings settings;
  settings.faults = {0, 150, 0.10, 0.02};
  settings.matches = 1;
  settings.matchSeconds = 60;
  settings.corruptAtTick = 1500;
  const netsim::DuelReport r = netsim::runDuels(settings);
  ASSERT_EQ(r.desyncs, 1);
  EXPECT_GE(r.detectedAfterTicks, 0);
  EXPECT_LE(r.detectedAfterTicks, 100);
}

}  // namespace
