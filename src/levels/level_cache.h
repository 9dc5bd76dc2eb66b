#pragma once
// The levels a joiner of a network duel plays: its built-in ones or the player's own when they
// are the host's level (same name, same files), else the ones received before, kept by hash in a
// cache folder of their own ($XDG_CACHE_HOME/skarna/levels/<hash>/NAME.bmp and .txt, by default
// under ~/.cache). A joiner's own files are never overwritten. The cache stays under a quota:
// the levels used least recently go first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/level.h"
#include "levels/level_discovery.h"

namespace levels {

// The cache folder from the environment; "" when neither an absolute XDG_CACHE_HOME nor HOME is
// set (received levels then cannot be kept).
std::string levelCacheFolder();

// What the received levels may take of the disk in all.
constexpr std::uintmax_t LevelCacheQuotaBytes = 64 * 1024 * 1024;

class LevelCache {
 public:
  // Levels found in `folders` and kept in `cacheFolder`, within `quotaBytes`.
  LevelCache(LevelFolders folders, std::string cacheFolder,
             std::uintmax_t quotaBytes = LevelCacheQuotaBytes)
      : folders_(std::move(folders)), cache_(std::move(cacheFolder)), quota_(quotaBytes) {}

  // The level of this name (letter case aside) and hash: a built-in or own one, else a kept one;
  // nothing when none is there with both files and that hash.
  std::optional<Level> find(const std::string& name, std::uint64_t hash) const;
  // Keeps a level received under `name` and gives it. Its grid is read before anything is
  // written (a level the game cannot read is refused), then the picture and last the grid are
  // written, each whole. Throws common::Error saying why it cannot.
  Level keep(const std::string& name, std::uint64_t hash, std::vector<std::uint8_t> picture,
             std::vector<std::uint8_t> grid) const;

 private:
  LevelFolders folders_;
  std::string cache_;
  std::uintmax_t quota_;
};

}  // namespace levels
