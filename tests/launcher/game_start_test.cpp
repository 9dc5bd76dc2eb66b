#include "launcher/game_start.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/program_start.h"

namespace launcher {
namespace {

struct FailingStarter final : plat::ProgramStarter {
  bool start(const std::string&, const std::string&, const std::string&) override {
    ++calls;
    return false;
  }
  int calls = 0;
};

TEST(StartProgramTest, HandsTheTextsToTheStarter) {
  plat::RecordingStarter starter;
  EXPECT_EQ(startProgram(starter, GameFile, GameParameters, NetworkFolder, ShowHidden), Started);
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(starter.started[0].file, "skarna");
  EXPECT_EQ(starter.started[0].parameters, "");
  EXPECT_EQ(starter.started[0].directory, "network/");
}

TEST(StartProgramTest, AFailedStartIsOnlyAResult) {
  FailingStarter starter;
  EXPECT_EQ(startProgram(starter, GameFile, GameParameters, SingleFolder, ShowHidden), NotStarted);
  EXPECT_EQ(starter.calls, 1);
}

struct LengthCase {
  std::size_t file, parameters, directory;
  bool starts;
};

class StartTextLengthTest : public testing::TestWithParam<LengthCase> {};

// Each text has room for 79 characters; a longer one is refused rather than cut or overrun.
TEST_P(StartTextLengthTest, LongestTextsFitAndLongerOnesStartNothing) {
  const LengthCase c = GetParam();
  plat::RecordingStarter starter;
  const std::string file(c.file, 'f'), parameters(c.parameters, 'p'), directory(c.directory, 'd');
  const int result = startProgram(starter, file, parameters, directory, ShowHidden);
  EXPECT_EQ(result, c.starts ? Started : NotStarted);
  ASSERT_EQ(starter.started.size(), c.starts ? 1u : 0u);
  if (c.starts) {
    EXPECT_EQ(starter.started[0].file, file);
    EXPECT_EQ(starter.started[0].parameters, parameters);
    EXPECT_EQ(starter.started[0].directory, directory);
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, StartTextLengthTest,
                         testing::Values(LengthCase{79, 79, 79, true}, LengthCase{80, 0, 7, false},
                                         LengthCase{6, 80, 7, false}, LengthCase{6, 0, 80, false}));

}  // namespace
}  // namespace launcher
