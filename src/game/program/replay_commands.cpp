#include "game/program/replay_commands.h"

#include <cstdio>
#include <memory>

#include "common/error.h"
#include "game/program/replay_viewer.h"
#include "game/replay/replay_check.h"
#include "game/replay/replay_reader.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/window.h"
#include "platform/windowed_program.h"

namespace game {

int verifyReplayCommand(const std::string& file) {
  const game::ReplayCheck check = game::checkReplayFile(file);
  std::fprintf(check.exitCode == 2 ? stderr : stdout, "%s\n", check.line.c_str());
  return check.exitCode;
}

int viewReplayCommand(const std::string& file, const levels::LevelFolders& levels) {
  game::Replay replay;
  try {
    replay = game::readReplayFile(file);
  } catch (const game::ReplayError& e) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
    if (auto windows = plat::openSdlWindowSystem("skarna"))
      windows->makeErrorBox("skarna")->show(file + ": " + e.what());
    return 2;
  }
  return plat::runWindowedProgram("skarna", 1, [&replay, &levels](const plat::ProgramWindows& p) {
    plat::ErrorBox& errors = p.errors;
    game::ReplayViewer viewer(
        p.windows, p.clock, replay, [&errors](const std::string& message) { errors.show(message); },
        levels);
    viewer.run();
    return 0;
  });
}

}  // namespace game
