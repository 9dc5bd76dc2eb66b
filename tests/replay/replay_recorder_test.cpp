// When the recorder hands its bytes over, and what it does when they cannot be written.
#include "game/replay/replay_recorder.h"

#include <gtest/gtest.h>

#include "tests/replay/recorded_match.h"
#include "tests/rules/rules_fixture.h"

namespace replay_test {
namespace {

game::MatchState start() {
  game::MatchState s = rules_test::openArena();
  s.levelName = "OPEN";
  return s;
}

TEST(ReplayRecorder, HandsBytesOverAtEveryHashAndEverySecond) {
  struct Case {
    const char* name;
    std::int64_t msPerTick;  // a slow machine ticks less often
    std::uint64_t ticks;
    int writes;  // the header, then each flush
  };
  for (const Case c : {Case{"at full speed", 10, 1000, 1 + 9}, Case{"slowly", 40, 1000, 1 + 39},
                       Case{"quickly", 1, 1000, 1 + 9}}) {
    RecordedMatch match(start(), [](std::uint64_t) { return game::ActionSet(); });
    for (std::uint64_t t = 0; t < c.ticks; ++t) {
      match.play(t + 1);
      match.now += c.msPerTick - 10;
    }
    EXPECT_EQ(match.sink.writes, c.writes) << c.name;
  }
}

TEST(ReplayRecorder, FailedWriteEndsTheRecordingAndSaysWhy) {
  RecordedMatch match(start(), [](std::uint64_t) { return game::ActionSet(); });
  match.sink.failFrom = 2;  // the header and one second, then the disk is full
  match.play(1000);
  EXPECT_TRUE(match.recorder->failed());
  EXPECT_EQ(match.recorder->failure(), "No space left on device");
  EXPECT_FALSE(match.recorder->recording());
  EXPECT_EQ(match.sink.writes, 3);
  match.play(1200);  // the match goes on, unrecorded
  match.end();
  EXPECT_EQ(match.state.tickCount, 1200);
}

}  // namespace
}  // namespace replay_test
