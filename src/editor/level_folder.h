#pragma once
// The folder the editor opens levels from and saves them to: the game's own, where a level is
// the pair NAME.bmp and NAME.txt. Names are matched without regard to letter case, as the game
// lists and opens them, so a level is never saved twice under two spellings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "levels/level_grid.h"
#include "platform/picture.h"

namespace editor {

struct LevelFiles {
  levels::LevelGrid grid;
  // The picture file's bytes and the picture in them; both empty when it cannot be read, and
  // pictureProblem says why.
  std::vector<std::uint8_t> pictureBytes;
  plat::Picture picture;
  std::string pictureProblem;
};

class LevelFolder {
 public:
  explicit LevelFolder(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // The levels of the folder as the game finds them, each spelled as its grid file is.
  std::vector<std::string> levelNames() const;
  // The spelling of the level that `name` names when letter case is set aside, if there is one.
  std::optional<std::string> existing(const std::string& name) const;

  // The grid (throws common::Error when the game could not read it either) and the picture.
  LevelFiles read(const std::string& name) const;
  // Makes the folder when it is missing, then writes the picture (unless `pictureBytes` is
  // empty: the level's picture stays as it is),
  // then the grid, each replacing its file whole (file_replacement.h): a new level shows in the
  // game's list only once both files are complete. Throws common::Error when a file cannot be
  // written; what was written before stays.
  void write(const std::string& name, const levels::LevelGrid& grid,
             const std::vector<std::uint8_t>& pictureBytes,
             const common::WriteCall& writeCall = {}) const;

 private:
  // The path of a level's file: the existing file's spelling, else NAME + extension.
  std::string fileOf(const std::string& name, const std::string& extension) const;

  std::string path_;
};

}  // namespace editor
