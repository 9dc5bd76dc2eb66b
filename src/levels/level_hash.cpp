#include "levels/level_hash.h"

#include <xxhash.h>

#include <memory>
#include <new>

namespace levels {

std::uint64_t levelHash(std::span<const std::uint8_t> picture, std::span<const std::uint8_t> grid) {
  const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(),
                                                                       &XXH3_freeState);
  // Without memory for the state there is no hash to give.
  if (!state || XXH3_64bits_reset(state.get()) != XXH_OK) throw std::bad_alloc();
  XXH3_64bits_update(state.get(), picture.data(), picture.size());
  XXH3_64bits_update(state.get(), grid.data(), grid.size());
  return XXH3_64bits_digest(state.get());
}

}  // namespace levels
