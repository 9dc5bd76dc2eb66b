#pragma once
// skarna --verify-replay: re-runs a replay headless and says in one line whether it arrives at
// the recorded hashes.
#include <cstdint>
#include <string>

namespace game {

struct ReplayCheck {
  // 0: the replay reproduces; 1: it does not, from `line`'s tick on; 2: not a readable replay.
  int exitCode;
  // "ok: N ticks, final hash H" (", incomplete" added when the program that recorded it was
  // killed), "mismatch at tick N: why", or the reason the file cannot be read.
  std::string line;
};

ReplayCheck checkReplayFile(const std::string& path);

// The hash as the check prints it: 16 hexadecimal digits.
std::string hashText(std::uint64_t hash);

}  // namespace game
