#pragma once
// The one process-wide pseudo-random generator:
//   state = state * 134775813 + 1 (mod 2^32); result = upper 32 bits of state * n (64-bit).
#include <cstdint>

namespace common {

// A uniform integer from 0 to n - 1 (n >= 1).
std::int32_t randomInt(std::int32_t n);
void seedRandom(std::uint32_t state);
std::uint32_t randomState();

}  // namespace common
