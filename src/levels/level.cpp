/*
 * Builds a Level from its files on disk or from received bytes. Both paths end in addGrid, which
 * parses the grid, hashes it with the picture and only then stores the text. loadLevel is
 * readLevelPicture followed by readLevelGrid, and the second needs the path the first sets.
 */
#include "levels/level.h"

#include "common/file_bytes.h"
#include "levels/grid_file.h"
#include "levels/level_hash.h"

namespace levels {
namespace {

std::string fileNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The grid's errors name `gridFile`.
void addGrid(Level& level, std::vector<std::uint8_t> gridText, const std::string& gridFile) {
  // Parsing runs first, so a grid that throws leaves the level with no hash and no grid text.
  level.grid = parseGrid(gridText, gridFile);
  level.hash = levelHash(level.picture, gridText);
  // The text is moved only after levelHash above has read it.
  level.gridText = std::move(gridText);
}

}  // namespace

Level loadLevel(const LevelFolders& folders, const std::string& name) {
  Level level = readLevelPicture(folders, name);
  readLevelGrid(level);
  return level;
}

Level readLevelPicture(const LevelFolders& folders, const std::string& name) {
  Level level;
  level.name = name;
  level.path = levelPath(folders, name);
  level.picture = common::readFileBytes(resolveFileName(level.path + ".bmp"));
  return level;
}

void readLevelGrid(Level& level) {
  // The file may differ in letter case from the level's name. Errors name the file as it was
  // found.
  const std::string gridPath = resolveFileName(level.path + ".txt");
  addGrid(level, readGridBytes(gridPath), fileNameOf(gridPath));
}

Level levelFromBytes(std::string name, std::vector<std::uint8_t> picture,
                     std::vector<std::uint8_t> gridText) {
  Level level;
  level.name = std::move(name);
  level.picture = std::move(picture);
  // A received level has no path, so its errors name NAME.txt.
  addGrid(level, std::move(gridText), level.name + ".txt");
  return level;
}

}  // namespace levels
