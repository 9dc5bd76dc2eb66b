#include "game/program/command_line.h"

namespace game {
namespace {

const std::string Usage = "usage: skarna [--replay FILE | --verify-replay FILE]";

CommandLine refused(const std::string& why) {
  return {ProgramMode::Refused, {}, why + "\n" + Usage};
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  const std::string option = argv[1];
  ProgramMode mode = ProgramMode::Refused;
  if (option == "--replay") mode = ProgramMode::ViewReplay;
  if (option == "--verify-replay") mode = ProgramMode::VerifyReplay;
  if (mode == ProgramMode::Refused) return refused("skarna: unknown option " + option);
  if (argc < 3) return refused("skarna: " + option + " needs a replay file");
  if (argc > 3) return refused("skarna: one replay file at a time");
  return {mode, argv[2], {}};
}

}  // namespace game
