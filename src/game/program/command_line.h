#pragma once
// skarna's command line: nothing plays the game as ever; --replay FILE shows a recorded match,
// --verify-replay FILE checks one headless.
#include <string>

namespace game {

enum class ProgramMode { Play, ViewReplay, VerifyReplay, Refused };

struct CommandLine {
  ProgramMode mode = ProgramMode::Play;
  std::string file;
  std::string error;  // Refused: what was wrong, with the usage
};

CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace game
