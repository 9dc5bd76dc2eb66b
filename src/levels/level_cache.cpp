#include "levels/level_cache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/error.h"
#include "common/file_bytes.h"
#include "common/user_folders.h"

namespace levels {
namespace {

std::string hexOf(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// The level `name` of `folder` when both its files are there, readable and of this hash.
std::optional<Level> levelIn(const std::string& folder, const std::string& name,
                             std::uint64_t hash) {
  try {
    Level level = loadLevel({folder, ""}, name);
    if (level.hash == hash) return level;
  } catch (const common::Error&) {
    // Missing or unreadable files match nothing.
  }
  return std::nullopt;
}

// A name from the network becomes a file name: nothing that leaves the folder.
bool safeName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Removes the levels used least recently (their folder's time) until the cache is within
// `quotaBytes`; the level just kept stays whatever its size.
void trim(const std::string& cacheFolder, std::uintmax_t quotaBytes, const std::string& kept) {
  namespace fs = std::filesystem;
  struct Entry {
    fs::path folder;
    fs::file_time_type used;
    std::uintmax_t bytes = 0;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const fs::directory_entry& folder : fs::directory_iterator(cacheFolder, error)) {
    if (!folder.is_directory(error)) continue;
    Entry entry{folder.path(), folder.last_write_time(error), 0};
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path(), error))
      if (file.is_regular_file(error)) entry.bytes += file.file_size(error);
    total += entry.bytes;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& entry : entries) {
    if (total <= quotaBytes) break;
    if (entry.folder == fs::path(kept)) continue;
    fs::remove_all(entry.folder, error);
    if (!error) total -= entry.bytes;
  }
}

}  // namespace

std::string levelCacheFolder() {
  const std::string cache = common::userFolder(common::UserFolder::Cache);
  return cache.empty() ? cache : cache + "/levels";
}

std::optional<Level> LevelCache::find(const std::string& name, std::uint64_t hash) const {
  if (!safeName(name)) return std::nullopt;
  for (const std::string& folder : {folders_.builtIn, folders_.own}) {
    if (folder.empty()) continue;
    if (std::optional<Level> own = levelIn(folder, name, hash)) return own;
  }
  if (cache_.empty()) return std::nullopt;
  const std::string folder = cache_ + "/" + hexOf(hash);
  std::optional<Level> kept = levelIn(folder, name, hash);
  if (!kept) return std::nullopt;
  // A level played again is the last to go when the cache is over its quota.
  std::error_code ignored;
  std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now(), ignored);
  return kept;
}

Level LevelCache::keep(const std::string& name, std::uint64_t hash,
                       std::vector<std::uint8_t> picture, std::vector<std::uint8_t> grid) const {
  if (!safeName(name)) throw common::Error("the level's name '" + name + "' is no file name");
  if (cache_.empty()) throw common::Error("there is no cache folder (HOME is not set)");
  // The grid is checked before anything is kept: a level the game cannot read is refused.
  Level level = levelFromBytes(name, std::move(picture), std::move(grid));
  if (level.hash != hash) throw common::Error("its files are not the level the host named");
  const std::string folder = cache_ + "/" + hexOf(hash);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw common::Error("Cannot make the folder " + folder + ": " + error.message() + ".");
  level.path = folder + "/" + name;
  // The picture first, the grid last: a level with its grid is whole.
  common::writeFileAtomically(level.path + ".bmp", level.picture);
  common::writeFileAtomically(level.path + ".txt", level.gridText);
  trim(cache_, quota_, folder);
  return level;
}

}  // namespace levels
