#pragma once
// The addresses a host tells its players: the IPv4 addresses of this machine's interfaces.
#include <string>
#include <vector>

namespace game {

// Those of interfaces that are up, the loopback address last; empty when none can be read.
std::vector<std::string> machineAddresses();

}  // namespace game
