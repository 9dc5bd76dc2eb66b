// The network game's command line: hosting, joining and finding at once, the chooser's options
// it shares with the one-keyboard game, and what is refused.
#include "game/netgame/network_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

NetworkCommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "skarna");
  return parseNetworkCommandLine(int(args.size()), args.data());
}

// --computer, --kills and --level set the chooser up here too; a network match is against a
// person, so --computer with --host or --join is refused.
TEST(NetworkCommandLine, ComputerOpponentSetsTheChooserAndStaysOffTheNetwork) {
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
      {{"--computer", "normal", "--kills", "5", "--level", "hall"},
       ProgramMode::Play,
       ComputerLevel::Normal,
       "hall",
       5,
       ""},
      {{"--computer", "hard", "--host"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --computer plays at this keyboard; a network match is against a person"},
      {{"--join", "127.0.0.1", "--computer", "easy"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --computer plays at this keyboard"},
      {{"--computer", "hard", "--find"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: unknown option --find"},
      {{"--computer", "expert"},
       ProgramMode::Refused,
       std::nullopt,
       "",
       1,
       "skarna: --computer takes easy, normal or hard"},
  };
  for (const Case& c : cases) {
    const NetworkCommandLine command = parse(c.args);
    const CommandLine& line = command.line;
    const std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(line.mode, c.mode) << what;
    EXPECT_EQ(line.error.substr(0, c.errorStart.size()), c.errorStart) << what;
    if (c.mode == ProgramMode::Refused) continue;
    EXPECT_EQ(command.start, NetworkStart::Chooser) << what;
    EXPECT_EQ(line.computer, c.computer) << what;
    EXPECT_EQ(line.level, c.level) << what;
    EXPECT_EQ(line.kills, c.kills) << what;
  }
  EXPECT_NE(networkCommandLineHelp().find("--computer LEVEL"), std::string::npos);
}

// The rollback depth on the match's strip is for those who ask for it.
TEST(NetworkCommandLine, NetStatsAreAskedFor) {
  EXPECT_FALSE(parse({"--join", "a"}).netStats);
  EXPECT_TRUE(parse({"--join", "a", "--net-stats"}).netStats);
  EXPECT_TRUE(parse({"--net-stats", "--host"}).netStats);
}

TEST(NetworkCommandLine, HostsAndJoinsAndRefusesWhatDoesNotFit) {
  using Start = NetworkStart;
  struct Case {
    std::vector<const char*> args;
    ProgramMode mode;
    Start start;
    std::uint16_t port;
    std::string address, level, name;
    std::int16_t kills;
    std::string errorStart;
  };
  const ProgramMode play = ProgramMode::Play, refused = ProgramMode::Refused;
  const Case cases[] = {
      {{}, play, Start::Chooser, 0, "", "", "", 1, ""},
      {{"--level", "hall"}, play, Start::Chooser, 0, "", "hall", "", 1, ""},
      {{"--host"}, play, Start::Host, 0, "", "", "", 1, ""},
      {{"--host", "4000"}, play, Start::Host, 4000, "", "", "", 1, ""},
      {{"--host", "0", "--level", "hall", "--kills", "3", "--name", "Hana"},
       play,
       Start::Host,
       0,
       "",
       "hall",
       "Hana",
       3,
       ""},
      {{"--level", "hall", "--host", "--kills", "2"}, play, Start::Host, 0, "", "hall", "", 2, ""},
      {{"--join", "127.0.0.1"}, play, Start::Join, 0, "127.0.0.1", "", "", 1, ""},
      {{"--name", "Jan", "--join", "[::1]:5"}, play, Start::Join, 0, "[::1]:5", "", "Jan", 1, ""},
      {{"--find"}, play, Start::Find, 0, "", "", "", 1, ""},
      {{"--find", "x"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: --find takes nothing"},
      {{"--join"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: --join needs the host's"},
      {{"--host", "65536"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: '65536' is no"},
      {{"--host", "x"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: 'x' is no port"},
      {{"--host", "--join", "a"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: one --host"},
      {{"--host", "--kills", "0"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: '0' is not"},
      {{"--kills", "2"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: --kills goes with"},
      {{"--join", "a", "--level", "b"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: the"},
      {{"--name"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: --name needs a value"},
      {{"--bogus"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: unknown option --bogus"},
      {{"--replay", "x.rpl"}, ProgramMode::ViewReplay, Start::Chooser, 0, "", "", "", 1, ""},
      {{"--replay"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: --replay needs a replay"},
      {{"--help"}, ProgramMode::Help, Start::Chooser, 0, "", "", "", 1, ""},
      {{"--help", "--host"}, refused, Start::Chooser, 0, "", "", "", 1, "skarna: --help takes"},
  };
  for (const Case& c : cases) {
    const NetworkCommandLine command = parse(c.args);
    const CommandLine& line = command.line;
    const std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(line.mode, c.mode) << what;
    EXPECT_EQ(line.error.substr(0, c.errorStart.size()), c.errorStart) << what;
    if (c.mode == ProgramMode::Refused) {
      EXPECT_NE(line.error.find("--join HOST[:PORT]"), std::string::npos) << "usage: " << what;
      continue;
    }
    EXPECT_EQ(command.start, c.start) << what;
    EXPECT_EQ(command.port, c.port) << what;
    EXPECT_EQ(command.address, c.address) << what;
    EXPECT_EQ(line.level, c.level) << what;
    EXPECT_EQ(command.name, c.name) << what;
    EXPECT_EQ(line.kills, c.kills) << what;
  }
}

}  // namespace
}  // namespace game
