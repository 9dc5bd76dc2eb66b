#include "launcher/game_start.h"

#include <string>

#include "platform/program_start.h"

namespace launcher {

int startProgram(plat::ProgramStarter& starter, std::string_view file, std::string_view parameters,
                 std::string_view directory, int /*showCommand*/) {
  if (file.size() > MaxStartText || parameters.size() > MaxStartText ||
      directory.size() > MaxStartText) {
    return NotStarted;
  }
  const bool started =
      starter.start(std::string(file), std::string(parameters), std::string(directory));
  return started ? Started : NotStarted;
}

}  // namespace launcher
