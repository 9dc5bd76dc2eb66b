// skarna: the duel for two at one keyboard. Runs from the folder that holds its levels.
// Without arguments it plays; --level NAME plays with the chooser on that level (the level
// editor's test of a level), --computer LEVEL and --kills N with the chooser set so; --replay FILE
// shows a recorded match, --verify-replay FILE checks one and needs no display; --help prints what
// it takes.
#include <cstdio>
#include <memory>

#include "common/error.h"
#include "game/program/command_line.h"
#include "game/program/computer_seat.h"
#include "game/program/replay_commands.h"
#include "game/program/replay_settings.h"
#include "game/program/skarna_program.h"
#include "levels/level_discovery.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/music.h"
#include "platform/program_start.h"
#include "platform/sound_effects.h"
#include "platform/window.h"
#include "platform/windowed_program.h"
#include "settings/settings_file.h"

namespace {

int play(const game::CommandLine& command) {
  return plat::runWindowedProgram("skarna", 1, [&command](const plat::ProgramWindows& p) {
    auto music = plat::makeSdlMusic();
    auto effects = plat::makeSdlSoundEffects();
    auto starter = plat::makeWatchingStarter();
    game::ProgramSetup setup;
    setup.replays = game::replaySettingsFromEnvironment();
    setup.preselectedLevel = command.level;
    if (command.computer) setup.opponent = game::opponentOf(*command.computer);
    if (command.killsGiven) setup.maxKills = command.kills;
    setup.settings = settings::loadSettings("skarna");
    setup.settingsFile = settings::settingsFilePath();
    setup.starter = starter.get();
    setup.levels = {".", levels::ownLevelFolder()};
    game::SkarnaProgram program(p.windows, p.clock, *music, *effects, p.errors, std::move(setup));
    program.run();
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const game::CommandLine command = game::parseCommandLine(argc, argv);
  switch (command.mode) {
    case game::ProgramMode::Play:
      return play(command);
    case game::ProgramMode::VerifyReplay:
      return game::verifyReplayCommand(command.file);
    case game::ProgramMode::ViewReplay:
      return game::viewReplayCommand(command.file, {".", levels::ownLevelFolder()});
    case game::ProgramMode::Help:
      std::fputs(game::commandLineHelp().c_str(), stdout);
      return 0;
    case game::ProgramMode::Refused:
      break;
  }
  std::fprintf(stderr, "%s\n", command.error.c_str());
  return 2;
}
