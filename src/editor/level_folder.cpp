#include "editor/level_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/error.h"
#include "levels/grid_file.h"
#include "levels/grid_text.h"
#include "levels/level_discovery.h"

namespace editor {
namespace {

std::string lowerCased(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return text;
}

std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw common::Error(common::format1("Cannot open file %s", baseName(path)));
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) throw common::Error(common::format1("Cannot open file %s", baseName(path)));
  return bytes;
}

}  // namespace

std::vector<std::string> LevelFolder::levelNames() const {
  std::vector<std::string> names;
  for (const std::string& shown : levels::discoverLevels(path_)) {
    const std::string grid = baseName(fileOf(shown, ".txt"));
    names.push_back(grid.substr(0, grid.size() - 4));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return lowerCased(a) < lowerCased(b);
  });
  return names;
}

std::optional<std::string> LevelFolder::existing(const std::string& name) const {
  for (const std::string& level : levelNames()) {
    if (lowerCased(level) == lowerCased(name)) return level;
  }
  return std::nullopt;
}

std::string LevelFolder::fileOf(const std::string& name, const std::string& extension) const {
  return levels::resolveFileName(path_ + "/" + name + extension);
}

LevelFiles LevelFolder::read(const std::string& name) const {
  LevelFiles files;
  files.grid = levels::plainWalls(levels::readGridFile(fileOf(name, ".txt")));
  try {
    files.pictureBytes = readBytes(fileOf(name, ".bmp"));
    files.picture = plat::decodeBmp(files.pictureBytes.data(), files.pictureBytes.size());
  } catch (const common::Error& e) {
    files.pictureBytes.clear();
    files.pictureProblem = e.what();
  }
  return files;
}

void LevelFolder::write(const std::string& name, const levels::LevelGrid& grid,
                        const std::vector<std::uint8_t>& pictureBytes,
                        const common::WriteCall& writeCall) const {
  // The player's own folder is made when a level is first saved in it.
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) throw common::Error("Cannot make the folder " + path_ + ": " + error.message() + ".");
  if (!pictureBytes.empty())
    common::writeFileAtomically(fileOf(name, ".bmp"), pictureBytes, writeCall);
  const std::string text = levels::gridText(grid);
  common::writeFileAtomically(fileOf(name, ".txt"),
                              std::vector<std::uint8_t>(text.begin(), text.end()), writeCall);
}

}  // namespace editor
