// skarna in network/: the game with network play. Without arguments it shows its chooser, with
// Host and Join beside the one-keyboard Start; --host [PORT] hosts at once (the chooser's first
// level and Max Kills 1, or --level NAME --kills N), --join HOST[:PORT] joins at once, --name
// NAME names the player. A host prints "hosting on port N" on stdout (--host 0 takes a free
// port), then "public: ADDRESS:PORT" once the home router forwards it (or "public: none (WHY)"
// within 2 s), "playing" when a match's first tick has run, and "ended: WHY" when a match or an
// attempt ends. --join also takes an invitation (skarna://ADDRESS:PORT), --find lists the games
// on the local network. --replay and --verify-replay as the one-keyboard game; --help prints
// what it takes.
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "common/error.h"
#include "game/net/background_jobs.h"
#include "game/net/router.h"
#include "game/net/udp_endpoint.h"
#include "game/netgame/duel_program.h"
#include "game/netgame/find_command.h"
#include "game/netgame/network_command_line.h"
#include "game/program/computer_seat.h"
#include "game/program/replay_commands.h"
#include "levels/level_cache.h"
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

// Installed, the network game plays the levels of single/ beside it, those made after the
// install too; its own folder holds them where there is no single/.
levels::LevelFolders networkLevelFolders() {
  struct stat info {};
  const bool installed = ::stat("../single", &info) == 0 && S_ISDIR(info.st_mode);
  return {installed ? "../single" : ".", levels::ownLevelFolder()};
}

// The command line's flow, as the chooser's buttons would start it.
void startFlow(game::DuelProgram& program, const game::NetworkCommandLine& command) {
  game::DuelChooser& controls = program.controls();
  game::LevelChooser& chooser = program.program().chooser();
  const game::CommandLine& line = command.line;
  if (command.start == game::NetworkStart::Host) {
    if (!line.level.empty())
      chooser.preselectLevel(line.level);
    else if (!chooser.levelBox.items.empty())
      chooser.preselectLevel(chooser.levelBox.items.front());
    chooser.maxKillsBox.text = std::to_string(line.kills);
    controls.portBox.text = std::to_string(command.portGiven ? command.port : game::DefaultPort);
    program.program().loop().guarded([&program] { program.host(); });
  } else if (command.start == game::NetworkStart::Join) {
    controls.addressBox.text = command.address;
    program.program().loop().guarded([&program] { program.join(); });
  } else if (!line.level.empty()) {
    chooser.preselectLevel(line.level);
  }
}

int play(const game::NetworkCommandLine& command) {
  // The router's answers come on a thread of their own; at the end, a forward still being
  // removed is given a moment (BackgroundJobs::ExitWait) before the program ends.
  game::BackgroundJobs routerJobs;
  std::shared_ptr<game::Router> router = game::homeRouter();
  return plat::runWindowedProgram("skarna", 1, [&](const plat::ProgramWindows& p) {
    auto music = plat::makeSdlMusic();
    auto effects = plat::makeSdlSoundEffects();
    game::DuelProgramSettings settings;
    settings.network = game::udpNetwork();
    settings.program.levels = networkLevelFolders();
    settings.levels = game::joinerLevels({settings.program.levels, levels::levelCacheFolder()});
    settings.playerName = command.name.empty() ? game::defaultPlayerName() : command.name;
    settings.netStats = command.netStats;
    auto starter = plat::makeWatchingStarter();
    settings.program.replays = game::replaySettingsFromEnvironment();
    settings.program.settings = settings::loadSettings("skarna");
    settings.program.settingsFile = settings::settingsFilePath();
    if (command.line.computer) settings.program.opponent = game::opponentOf(*command.line.computer);
    if (command.line.killsGiven && command.start == game::NetworkStart::Chooser)
      settings.program.maxKills = command.line.kills;
    settings.program.starter = starter.get();
    settings.onListening = [](std::uint16_t port) {
      std::printf("hosting on port %u\n", unsigned(port));
      std::fflush(stdout);
    };
    settings.onEnded = [](const game::DuelEnd& end) {
      const std::string why =
          end.reason == game::EndReason::Victory ? "victory" : game::endMessage(end);
      std::printf("ended: %s\n", why.c_str());
      std::fflush(stdout);
    };
    settings.onPlaying = [] {
      std::printf("playing\n");
      std::fflush(stdout);
    };
    settings.onPublic = [](const std::string& line) {
      std::printf("public: %s\n", line.c_str());
      std::fflush(stdout);
    };
    settings.lanListener = [] {
      return std::make_unique<game::LanListener>(std::make_unique<game::LanSocket>());
    };
    settings.lanAnnouncer = [](const game::LanAnnouncement& game) {
      return std::make_unique<game::LanAnnouncer>(std::make_unique<game::LanSocket>(), game);
    };
    settings.portMapping = [&router, &routerJobs](std::uint16_t port, plat::Millis now) {
      return std::make_unique<game::PortMapping>(router, port, now, routerJobs.runner());
    };
    game::DuelProgram program(p.windows, p.clock, *music, *effects, p.errors, std::move(settings));
    startFlow(program, command);
    program.run();
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const game::NetworkCommandLine command = game::parseNetworkCommandLine(argc, argv);
  const game::CommandLine& line = command.line;
  switch (line.mode) {
    case game::ProgramMode::Play:
      if (command.start == game::NetworkStart::Find) return game::findGamesCommand();
      return play(command);
    case game::ProgramMode::VerifyReplay:
      return game::verifyReplayCommand(line.file);
    case game::ProgramMode::ViewReplay:
      return game::viewReplayCommand(line.file, networkLevelFolders());
    case game::ProgramMode::Help:
      std::fputs(game::networkCommandLineHelp().c_str(), stdout);
      return 0;
    case game::ProgramMode::Refused:
      break;
  }
  std::fprintf(stderr, "%s\n", line.error.c_str());
  return 2;
}
