// The regression replays: scripted matches on the default levels, recorded by the program (see
// tests/game/regression_replay_writer.cpp). A change of the rules that changes any outcome
// makes one of them differ, and the failure names the tick.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/replay/replay_check.h"
#include "game/replay/replay_reader.h"

namespace {

struct Case {
  const char* file;
  game::MatchEnding ending;
  std::uint8_t winners;
  bool nestedNotice;  // ticks ran inside a modal notice
};

class RegressionReplay : public testing::TestWithParam<Case> {};

TEST_P(RegressionReplay, ReRunsToTheRecordedEnd) {
  const Case c = GetParam();
  const std::string path = std::string(REPLAYS_DIR) + "/" + c.file;
  const game::ReplayCheck check = game::checkReplayFile(path);
  EXPECT_EQ(check.exitCode, 0) << check.line;
  EXPECT_EQ(check.line.find("incomplete"), std::string::npos) << check.line;

  const game::Replay replay = game::readReplayFile(path);
  ASSERT_TRUE(replay.complete);
  EXPECT_EQ(replay.records.back().ending, c.ending);
  EXPECT_EQ(replay.records.back().winners, c.winners);
  const bool nested = std::any_of(replay.records.begin(), replay.records.end(), [](const auto& r) {
    return r.tag == game::RecordTag::NoticeClosed;
  });
  EXPECT_EQ(nested, c.nestedNotice);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultLevels, RegressionReplay,
    testing::Values(Case{"arena_laser_teleport_mine_escape.skreplay", game::MatchEnding::Escape, 0,
                         true},
                    Case{"arena_second_death_victory.skreplay", game::MatchEnding::ProgramEnd,
                         game::Player2Won, true},
                    Case{"maze_random_play.skreplay", game::MatchEnding::Escape, 0, false},
                    Case{"pillars_random_play.skreplay", game::MatchEnding::Escape, 0, false}),
    [](const auto& info) {
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      std::replace(name.begin(), name.end(), '_', ' ');
      std::string camel;
      bool upper = true;
      for (char ch : name) {
        if (ch == ' ') {
          upper = true;
          continue;
        }
        camel += upper ? char(std::toupper(ch)) : ch;
        upper = false;
      }
      return camel;
    });

}  // namespace
