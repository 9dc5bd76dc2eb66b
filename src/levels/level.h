#pragma once
// A level as the programs play, send and keep it, read once: its name, its picture and grid
// files as they are, the walls the grid gives and the hash of both files. A level comes from its
// files or from the bytes a host sent; either way its grid has been read whole, so a Level with
// a hash is a level whose two files were there.
#include <cstdint>
#include <string>
#include <vector>

#include "levels/level_discovery.h"
#include "levels/level_grid.h"

namespace levels {

struct Level {
  std::string name;
  // Its files without ".bmp" and ".txt", as levelPath gives them; "" for a level received.
  std::string path;
  std::vector<std::uint8_t> picture;   // the .bmp file's bytes; nothing here checks it is one
  std::vector<std::uint8_t> gridText;  // the .txt file's bytes
  LevelGrid grid;                      // the walls gridText gives
  std::uint64_t hash = 0;              // levelHash of picture and gridText
};

// The level `name` of `folders` (letter case aside), both files read. Throws common::Error:
// "Cannot open file PATH.bmp" for a picture that cannot be read, else the grid file's errors
// (grid_file.h).
Level loadLevel(const LevelFolders& folders, const std::string& name);

// loadLevel in its two steps, for the game's Start, which shows the picture before its display
// is up and reads the grid after: the level with its picture alone (errors as loadLevel's for
// the picture), then its grid read from the same folder and both files hashed.
Level readLevelPicture(const LevelFolders& folders, const std::string& name);
void readLevelGrid(Level& level);

// A level from its files' bytes; throws common::Error when the grid is no grid (parseGrid, the
// file named NAME.txt).
Level levelFromBytes(std::string name, std::vector<std::uint8_t> picture,
                     std::vector<std::uint8_t> gridText);

}  // namespace levels
