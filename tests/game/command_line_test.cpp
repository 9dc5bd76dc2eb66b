// skarna's command line: playing, on a level the chooser shows from the start, and what is
// refused.
#include "game/program/command_line.h"

#include <gtest/gtest.h>

#include <optional>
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
      {{"--help"}, ProgramMode::Help, "", ""},
      {{"-h"}, ProgramMode::Help, "", ""},
      {{"--help", "--level"}, ProgramMode::Refused, "", "skarna: --help takes nothing else"},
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

// --computer, --kills and --level set the chooser up, in any order.
TEST(CommandLine, ComputerOpponentSetsTheChooser) {
  struct Case {
    std::vector<const char*> args;
    ProgramMode mode;
    std::optional<ComputerLevel> computer;
    std::string level;
    std::int16_t kills;
    std::string errorStart;
  };
  const Case cases[] = {
      {{"--computer", "hard"}, ProgramMode::Play, ComputerLevel::Hard, "", 1, ""},
      {{"--kills", "3", "--computer", "easy", "--level", "maze"},
       ProgramMode::Play,
       ComputerLevel::Easy,
       "maze",
       3,
       ""},
      {{"--level", "maze", "--computer", "normal"},
       ProgramMode::Play,
       ComputerLevel::Normal,
       "maze",
       1,
       ""},
      {{"--kills", "4"}, ProgramMode::Play, std::nullopt, "", 4, ""},
      {{"--computer"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --computer takes easy, normal or hard"},
      {{"--computer", "expert"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --computer takes easy, normal or hard"},
      {{"--computer", "Hard"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --computer takes"},
      {{"--computer", "hard", "--kills", "0"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --kills takes a number of kills from 1"},
      {{"--computer", "hard", "--kills"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --kills takes"},
      {{"--computer", "hard", "--host"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: unknown option --host"},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.args);
    const std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(line.mode, c.mode) << what;
    EXPECT_EQ(line.error.substr(0, c.errorStart.size()), c.errorStart) << what;
    if (c.mode == ProgramMode::Refused) continue;
    EXPECT_EQ(line.computer, c.computer) << what;
    EXPECT_EQ(line.level, c.level) << what;
    EXPECT_EQ(line.kills, c.kills) << what;
  }
  EXPECT_NE(commandLineHelp().find("--computer LEVEL"), std::string::npos);
}

TEST(CommandLine, OneKeyboardGameKnowsNoNetworkOptions) {
  for (const auto& args :
       {std::vector<const char*>{"--host"}, std::vector<const char*>{"--join", "127.0.0.1"},
        std::vector<const char*>{"--find"}, std::vector<const char*>{"--net-stats"}}) {
    const CommandLine line = parse(args);
    EXPECT_EQ(line.mode, ProgramMode::Refused);
    EXPECT_EQ(line.error.find("--join HOST"), std::string::npos);
  }
  for (const char* option : {"--host", "--join", "--find", "--name", "--net-stats"})
    EXPECT_EQ(commandLineHelp().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace game
