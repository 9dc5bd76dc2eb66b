#include "game/program/replay_settings.h"

#include <cstdlib>

namespace game {

ReplaySettings replaySettingsFromEnvironment() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return {std::string(state) + "/skarna/replays"};
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return {std::string(home) + "/.local/state/skarna/replays"};
  return {};
}

}  // namespace game
