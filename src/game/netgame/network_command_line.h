#pragma once
// The network game's command line: the one-keyboard game's (--level, --computer, --kills, the
// replay commands, --help) and --host [PORT] (with --level NAME and --kills N for its match),
// --join HOST[:PORT] (or an invitation, skarna://ADDRESS:PORT), each with --name NAME: the same
// flows as the chooser's, without it; --find lists the games on the local network and ends;
// --net-stats shows the rollback depth beside the ping.
#include <cstdint>
#include <string>

#include "game/program/command_line.h"

namespace game {

// How the network game starts when it plays (line.mode Play).
enum class NetworkStart { Chooser, Host, Join, Find };

struct NetworkCommandLine {
  // What both games take; Play runs the network game, started as `start` says. Host: line.level
  // is the level hosted ("" the chooser's first) and line.kills the kills that win.
  CommandLine line;
  NetworkStart start = NetworkStart::Chooser;
  // Host: the port (0: any free one); Join: the host's address as typed (HOST[:PORT]).
  std::uint16_t port = 0;
  bool portGiven = false;
  std::string address;
  std::string name;       // the player's name ("" the login name)
  bool netStats = false;  // the rollback depth beside the ping
};

NetworkCommandLine parseNetworkCommandLine(int argc, const char* const* argv);

// What the network game's --help prints, in the form the manual page is generated from.
std::string networkCommandLineHelp();

}  // namespace game
