#pragma once
// The game's background music: a minute of a slow tune in A minor (pad, bass, arpeggio and a
// lead with a soft echo) that starts and ends in silence, so it loops without a click.
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int TuneRate = 22050;

std::vector<std::int16_t> composeTune();

}  // namespace assetgen
