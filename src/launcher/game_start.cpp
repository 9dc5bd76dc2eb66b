#include "launcher/game_start.h"

#include <string>

#include "platform/program_start.h"

namespace launcher {

int startProgram(plat::ProgramStarter& starter, std::string_view file, std::string_view parameters,
                 std::string_view directory, int /*showCommand*/) {
  if (file.size() > kMaxStartText || parameters.size() > kMaxStartText ||
      directory.size() > kMaxStartText) {
    return kNotStarted;
  }
  const bool started =
      starter.start(std::string(file), std::string(parameters), std::string(directory));
  return started ? kStarted : kNotStarted;
}

}  // namespace launcher
