#include "game/program/command_line.h"

#include <vector>

namespace game {

const std::string ReplayOptionsHelp =
    "  --replay FILE         shows the match recorded in FILE: Space pauses, Up and\n"
    "                        Down change the speed, Left and Right jump 10 s, Escape\n"
    "                        ends\n"
    "  --verify-replay FILE  plays FILE again without a display and prints \"ok: N\n"
    "                        ticks, final hash H\"; exits 1 when the replay does not\n"
    "                        reproduce, 2 when FILE cannot be read\n"
    "  --help                prints this text\n";

namespace {

const std::string Usage =
    "Usage: skarna [--level NAME] [--computer LEVEL] [--kills N]\n"
    "  or:  skarna --replay FILE\n"
    "  or:  skarna --verify-replay FILE\n"
    "  or:  skarna --help";
const std::string Description =
    "The duel for two at one keyboard. Without options it opens its level chooser.\n"
    "It runs in the folder that holds its levels (single/ of the install folder).\n";
const std::string LevelOption =
    "  --level NAME          the chooser starts on level NAME\n"
    "  --computer LEVEL      the computer plays player 2 at LEVEL: easy, normal or\n"
    "                        hard; the chooser starts so set, and player 1 plays\n"
    "                        with either key set\n"
    "  --kills N             the chooser's Max Kills: the kills that win (default 1)\n";

CommandLine refused(const std::string& why) {
  return refusedCommand(why, Usage);
}

// The one-keyboard game's chooser options, in any order.
CommandLine parsePlay(const std::vector<std::string>& args) {
  CommandLine line;
  bool levelGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    const bool hasValue = i + 1 < args.size() && !args[i + 1].empty();
    if (option == "--level") {
      if (!hasValue) return refused("skarna: --level needs a level's name");
      if (levelGiven) return refused("skarna: --level takes one level and nothing else");
      line.level = args[++i];
      levelGiven = true;
    } else if (option == "--computer") {
      if (!hasValue || !levelNamed(args[i + 1])) return refused(ComputerLevelsRefusal);
      line.computer = levelNamed(args[++i]);
    } else if (option == "--kills") {
      const long kills = hasValue ? numberIn(args[i + 1], 1, 32767) : -1;
      if (kills < 0) return refused("skarna: --kills takes a number of kills from 1 to 32767");
      line.kills = std::int16_t(kills);
      line.killsGiven = true;
      ++i;
    } else if (levelGiven && option.rfind("--", 0) != 0) {
      return refused("skarna: --level takes one level and nothing else");
    } else {
      return refused("skarna: unknown option " + option);
    }
  }
  return line;
}

}  // namespace

CommandLine refusedCommand(const std::string& why, const std::string& usage) {
  CommandLine line;
  line.mode = ProgramMode::Refused;
  line.error = why + "\n" + usage;
  return line;
}

long numberIn(const std::string& text, long low, long high) {
  if (text.empty() || text.size() > 6) return -1;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value >= low && value <= high ? value : -1;
}

std::optional<CommandLine> parseReplayOrHelp(int argc, const char* const* argv,
                                             const std::string& usage) {
  const std::string option = argv[1];
  if (option == "--help" || option == "-h") {
    if (argc > 2) return refusedCommand("skarna: --help takes nothing else", usage);
    CommandLine line;
    line.mode = ProgramMode::Help;
    return line;
  }
  if (option != "--replay" && option != "--verify-replay") return std::nullopt;
  if (argc < 3) return refusedCommand("skarna: " + option + " needs a replay file", usage);
  if (argc > 3) return refusedCommand("skarna: one replay file at a time", usage);
  CommandLine line;
  line.mode = option == "--replay" ? ProgramMode::ViewReplay : ProgramMode::VerifyReplay;
  line.file = argv[2];
  return line;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  if (std::optional<CommandLine> line = parseReplayOrHelp(argc, argv, Usage)) return *line;
  const std::string option = argv[1];
  if (option == "--level" || option == "--computer" || option == "--kills")
    return parsePlay(std::vector<std::string>(argv + 1, argv + argc));
  return refused("skarna: unknown option " + option);
}

std::string commandLineHelp() {
  return Usage + "\n\n" + Description + "\n" + LevelOption + ReplayOptionsHelp;
}

}  // namespace game
