#pragma once
// skarna's command line: nothing plays the game as ever; --level NAME plays with the chooser on
// that level, --computer LEVEL with the computer as player 2 (and --kills N as Max Kills); --replay
// FILE shows a recorded match, --verify-replay FILE checks one headless; --help prints what the
// program takes. The replay commands, --help and --computer are the shared part the network
// game's command line is built on.
#include <cstdint>
#include <optional>
#include <string>

#include "game/bot/computer_level.h"

namespace game {

enum class ProgramMode { Play, ViewReplay, VerifyReplay, Refused, Help };

struct CommandLine {
  ProgramMode mode = ProgramMode::Play;
  std::string file;
  std::string error;       // Refused: what was wrong, with the usage
  std::string level;       // Play: the level the chooser shows from the start (--level NAME)
  std::int16_t kills = 1;  // with killsGiven: the kills that win
  bool killsGiven = false;
  std::optional<ComputerLevel> computer;  // Play: the computer plays player 2 (--computer)
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// What --help prints: the usage, what the program does and each option, in the form the manual
// pages are generated from (an option a line, two spaces in, its text beside it).
std::string commandLineHelp();

// The shared part. `usage` is the program's, shown with each refusal.
CommandLine refusedCommand(const std::string& why, const std::string& usage);
// --help, --replay FILE or --verify-replay FILE first: that command, or its refusal; none for
// any other first option.
std::optional<CommandLine> parseReplayOrHelp(int argc, const char* const* argv,
                                             const std::string& usage);
// A whole decimal number within [low, high], or -1.
long numberIn(const std::string& text, long low, long high);
inline const std::string ComputerLevelsRefusal = "skarna: --computer takes easy, normal or hard";
// The lines of --help for the replay commands and --help itself.
extern const std::string ReplayOptionsHelp;

}  // namespace game
