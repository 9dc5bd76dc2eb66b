#pragma once
// A joiner's levels: its own in the working directory when they are the host's level (same
// name, same files), else the ones received before, kept by hash in a cache folder of their own
// ($XDG_CACHE_HOME/skarna/levels/<hash>/NAME.bmp and .txt, by default under ~/.cache). A
// joiner's own files are never overwritten.
#include <string>

#include "game/net/duel_session.h"

namespace game {

// The cache folder from the environment; "" when neither an absolute XDG_CACHE_HOME nor HOME is
// set (received levels then cannot be kept).
std::string levelCacheFolder();

// Levels found in `ownFolder` and kept in `cacheFolder`.
JoinerLevels levelCache(std::string ownFolder, std::string cacheFolder);

}  // namespace game
