#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "game/replay/replay_format.h"

namespace game {

Replay readReplay(std::span<const std::uint8_t> data);
Replay readReplayFile(const std::string& path);

}  // namespace game
