// skarna's command line: playing, on a level the chooser shows from the start, and what is
// refused.
#include "game/program/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "skarna");
  return parseCommandLine(int(args.size()), args.data());
}

TEST(CommandLine, LevelPlaysWithThatLevelAndRefusesWhatIsMissingOrTooMuch) {
  struct Case {
    std::vector<const char*> args;
    ProgramMode mode;
    std::string level, errorStart;
  };
  const Case cases[] = {
      {{}, ProgramMode::Play, "", ""},
      {{"--level", "my-arena"}, ProgramMode::Play, "my-arena", ""},
      {{"--level"}, ProgramMode::Refused, "", "skarna: --level needs a level's name"},
      {{"--level", ""}, ProgramMode::Refused, "", "skarna: --level needs a level's name"},
      {{"--level", "a", "b"},
       ProgramMode::Refused,
       "",
       "skarna: --level takes one level and nothing else"},
      {{"--replay", "x.rpl"}, ProgramMode::ViewReplay, "", ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.args);
    const std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(line.mode, c.mode) << what;
    EXPECT_EQ(line.level, c.level) << what;
    EXPECT_EQ(line.error.substr(0, c.errorStart.size()), c.errorStart) << what;
    if (c.mode == ProgramMode::Refused) {
      EXPECT_NE(line.error.find("--level NAME"), std::string::npos) << "usage: " << what;
    }
  }
}

}  // namespace
}  // namespace game
