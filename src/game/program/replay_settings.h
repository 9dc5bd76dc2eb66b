#pragma once
// Where skarna records its matches: $XDG_STATE_HOME/skarna/replays, or
// ~/.local/state/skarna/replays when that is not set.
#include <string>

namespace game {

struct ReplaySettings {
  std::string folder;  // empty: matches are not recorded
};

// From the environment; an empty folder when neither an absolute XDG_STATE_HOME nor HOME is set.
ReplaySettings replaySettingsFromEnvironment();

}  // namespace game
