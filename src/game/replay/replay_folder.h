#pragma once
// The folder of recorded replays: a new file per match named by date, time and level, the
// newest ones kept, and the replays of a program that was killed kept as incomplete ones.
#include <ctime>
#include <memory>
#include <string>

#include "game/replay/replay_sink.h"

namespace game {

constexpr int ReplaysKept = 100;
inline const std::string IncompleteSuffix = "-incomplete";

// "2024-05-01_14-03-22_ARENA.skreplay": sorts by time; characters other than letters, digits,
// '-' and '_' in the level's name become '_'.
std::string replayFileName(const std::tm& localTime, const std::string& levelName);

// Creates the folder when needed and a new file in it (with "_2", "_3" ... before the
// extension when the name is taken, which sorts after the first), locked for as long as the sink
// lives so that another skarna leaves it alone. Throws ReplayError with the system's reason when it
// cannot.
std::unique_ptr<ReplaySink> createReplayFile(const std::string& folder, const std::string& name,
                                             std::string* path = nullptr);

// Replays without a closing record that no running program holds get "-incomplete" added to
// their name: they play up to where their program ended, and are not taken for ones being
// written.
void markIncompleteReplays(const std::string& folder);

// Removes the oldest replays (by name) beyond the newest `kept`.
void pruneReplays(const std::string& folder, int kept = ReplaysKept);

}  // namespace game
