#include "launcher/game_start.h"

#include <string>

#include "platform/program_start.h"

namespace launcher {

plat::StartResult startProgram(plat::ProgramStarter& starter, std::string_view file,
                               std::string_view parameters, std::string_view directory,
                               int /*showCommand*/) {
  if (file.size() > MaxStartText || parameters.size() > MaxStartText ||
      directory.size() > MaxStartText) {
    return {false, "A name longer than " + std::to_string(MaxStartText) + " characters."};
  }
  return starter.start(std::string(file), std::string(parameters), std::string(directory));
}

}  // namespace launcher
