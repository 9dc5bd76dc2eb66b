#include "game/program/replay_commands.h"

#include <cstdio>
#include <memory>

#include "game/program/replay_viewer.h"
#include "game/replay/replay_check.h"
#include "game/replay/replay_reader.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/errors.h"
#include "platform/window.h"

namespace game {

int verifyReplayCommand(const std::string& file) {
  const game::ReplayCheck check = game::checkReplayFile(file);
  std::fprintf(check.exitCode == 2 ? stderr : stdout, "%s\n", check.line.c_str());
  return check.exitCode;
}

int viewReplayCommand(const std::string& file) {
  game::Replay replay;
  try {
    replay = game::readReplayFile(file);
  } catch (const game::ReplayError& e) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
    if (auto windows = plat::openSdlWindowSystem("skarna"))
      windows->makeErrorBox("skarna")->show(file + ": " + e.what());
    return 2;
  }
  std::unique_ptr<plat::WindowSystem> windows = plat::openSdlWindowSystem("skarna");
  if (!windows) return 1;
  std::unique_ptr<plat::ErrorBox> errors = windows->makeErrorBox("skarna");
  plat::RealClock clock;
  plat::EventLoop afterwards(clock, windows->events());
  try {
    game::ReplayViewer viewer(*windows, clock, replay,
                              [&errors](const std::string& message) { errors->show(message); });
    viewer.run();
  } catch (const plat::Error& e) {
    windows->setLoop(afterwards);
    errors->show(e.what());
    return 1;
  }
  return 0;
}

}  // namespace game
