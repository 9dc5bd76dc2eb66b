#pragma once
// The one hash of a level, which a replay's header and the network's handshake name it by:
// XXH3 64-bit over the picture file's bytes followed by the grid file's. Only a level whose
// files were both read has one (level.h): a missing level matches no hash.
#include <cstdint>
#include <span>

namespace levels {

std::uint64_t levelHash(std::span<const std::uint8_t> picture, std::span<const std::uint8_t> grid);

}  // namespace levels
