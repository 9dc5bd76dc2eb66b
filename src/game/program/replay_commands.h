#pragma once
// The replay commands both game programs take: --verify-replay FILE checks a replay headless and
// prints "ok: N ticks, final hash H" (or why not), --replay FILE shows it. Each returns the
// program's exit status.
#include <string>

#include "levels/level_discovery.h"

namespace game {

int verifyReplayCommand(const std::string& file);
// The level's picture is looked for in `levels`.
int viewReplayCommand(const std::string& file, const levels::LevelFolders& levels);

}  // namespace game
