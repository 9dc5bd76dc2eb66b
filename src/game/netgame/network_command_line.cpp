#include "game/netgame/network_command_line.h"

#include <optional>
#include <vector>

#include "common/port_number.h"

namespace game {
namespace {

const std::string Usage =
    "Usage: skarna [--level NAME] [--computer LEVEL] [--kills N] [--name NAME]\n"
    "  or:  skarna --host [PORT] [--level NAME] [--kills N] [--name NAME]\n"
    "  or:  skarna --join HOST[:PORT] [--name NAME]\n"
    "  or:  skarna --join skarna://ADDRESS:PORT [--name NAME]\n"
    "  or:  skarna --find\n"
    "  or:  skarna --replay FILE\n"
    "  or:  skarna --verify-replay FILE\n"
    "  or:  skarna --help";
const std::string Description =
    "The duel for two, also over the network. Without options it opens its level\n"
    "chooser, where Host and Join start a match with a player at another machine,\n"
    "beside Start for a match at this keyboard. It runs in the folder that holds its\n"
    "levels (network/ of the install folder).\n";
const std::string Options =
    "  --host [PORT]         hosts a match at once on UDP port PORT (default 26517;\n"
    "                        0 takes any free port) and prints \"hosting on port N\",\n"
    "                        then \"public: ADDRESS:PORT\" once the home router\n"
    "                        forwards the port, or \"public: none (WHY)\"\n"
    "  --join HOST[:PORT]    joins the match hosted at HOST, an address or a host\n"
    "                        name ([ADDRESS]:PORT for an IPv6 address with a port),\n"
    "                        or an invitation, skarna://ADDRESS:PORT\n"
    "  --find                prints the games heard on the local network within\n"
    "                        2 seconds, one a line: NAME LEVEL KILLS ADDRESS:PORT\n"
    "  --level NAME          the level the chooser starts on; with --host, the level\n"
    "                        hosted (default: the chooser's first)\n"
    "  --computer LEVEL      the computer plays player 2 at LEVEL: easy, normal or\n"
    "                        hard; the chooser starts so set, and player 1 plays\n"
    "                        with either key set; not with --host or --join\n"
    "  --kills N             with --host or --computer: the kills that win\n"
    "                        (default 1)\n"
    "  --name NAME           the name the other player sees (default: the login\n"
    "                        name)\n"
    "  --net-stats           the match's strip also shows how many ticks were run\n"
    "                        again after the other side's late input (rollback)\n";
const std::string Ending = "\nEach side prints \"ended: WHY\" when its network match ends.\n";
const std::string ComputerNotOnline =
    "skarna: --computer plays at this keyboard; a network match is against a person";

NetworkCommandLine refused(const std::string& why) {
  NetworkCommandLine command;
  command.line = refusedCommand(why, Usage);
  return command;
}

// The network game's options, in any order.
NetworkCommandLine parseOptions(const std::vector<std::string>& args) {
  NetworkCommandLine command;
  CommandLine& line = command.line;
  bool host = false, join = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    if (option == "--host") {
      if (host || join) return refused("skarna: one --host or --join at a time");
      host = true;
      if (!hasValue) continue;
      const std::optional<std::uint16_t> port = common::parsePort(args[++i]);
      if (!port) return refused("skarna: '" + args[i] + "' is no port (0 to 65535)");
      command.port = *port;
      command.portGiven = true;
    } else if (option == "--join") {
      if (host || join) return refused("skarna: one --host or --join at a time");
      if (!hasValue || args[i + 1].empty())
        return refused("skarna: --join needs the host's address");
      join = true;
      command.address = args[++i];
    } else if (option == "--computer") {
      if (!hasValue || !levelNamed(args[i + 1])) return refused(ComputerLevelsRefusal);
      line.computer = levelNamed(args[++i]);
    } else if (option == "--net-stats") {
      command.netStats = true;
    } else if (option == "--level" || option == "--name" || option == "--kills") {
      if (!hasValue || args[i + 1].empty()) return refused("skarna: " + option + " needs a value");
      const std::string& value = args[++i];
      if (option == "--level") line.level = value;
      if (option == "--name") command.name = value;
      if (option == "--kills") {
        const long kills = numberIn(value, 1, 32767);
        if (kills < 0)
          return refused("skarna: '" + value + "' is not a valid number of kills (1 or more)");
        line.kills = std::int16_t(kills);
        line.killsGiven = true;
      }
    } else {
      return refused("skarna: unknown option " + option);
    }
  }
  if (line.computer && (host || join)) return refused(ComputerNotOnline);
  if (line.killsGiven && !host && !line.computer)
    return refused("skarna: --kills goes with --host or --computer");
  if (join && !line.level.empty()) return refused("skarna: the host picks the level");
  command.start = host ? NetworkStart::Host : join ? NetworkStart::Join : NetworkStart::Chooser;
  return command;
}

}  // namespace

NetworkCommandLine parseNetworkCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  NetworkCommandLine command;
  if (std::optional<CommandLine> line = parseReplayOrHelp(argc, argv, Usage)) {
    command.line = *line;
    return command;
  }
  if (std::string(argv[1]) == "--find") {
    if (argc > 2) return refused("skarna: --find takes nothing else");
    command.start = NetworkStart::Find;
    return command;
  }
  return parseOptions(std::vector<std::string>(argv + 1, argv + argc));
}

std::string networkCommandLineHelp() {
  return Usage + "\n\n" + Description + "\n" + Options + ReplayOptionsHelp + Ending;
}

}  // namespace game
