#include "common/random_int.h"

namespace common {
namespace {
std::uint32_t state = 0;
}

std::int32_t randomInt(std::int32_t n) {
  state = state * 134775813u + 1u;
  return std::int32_t((std::uint64_t(state) * std::uint32_t(n)) >> 32);
}

void seedRandom(std::uint32_t s) {
  state = s;
}
std::uint32_t randomState() {
  return state;
}

}  // namespace common
