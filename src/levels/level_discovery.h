#pragma once
// Level files on disk: discovery of the level pairs in a folder and the lookup of a file name
// without regard to letter case (the chooser lists names upper-cased; the files may not be).
#include <string>
#include <vector>

namespace levels {

// The names of a folder's entries (every kind, "." and ".." left out), in name order: letter
// case aside first, then byte by byte.
std::vector<std::string> listFolder(const std::string& folder);

// The level names of `folder`: of the first 201 entries whose names end in ".bmp" (any letter
// case, any kind of entry), in name order, those with an entry named alike but ending in
// ".txt" (any letter case), each without its last four characters and with a-z upper-cased.
// A name found twice is listed once. Not sorted.
std::vector<std::string> discoverLevels(const std::string& folder = ".");

// The path of the entry that `path` names, letter case aside: `path` itself when it exists
// as written, else the first entry of its folder whose name matches ignoring case, else
// `path` unchanged (so that opening it reports the name as asked).
std::string resolveFileName(const std::string& path);

// a-z to A-Z, everything else unchanged.
std::string upperCased(std::string text);

// Where a game finds its levels: the built-in ones in its own folder, then the player's own.
struct LevelFolders {
  std::string builtIn = ".";
  std::string own;  // "": none
};

// $XDG_DATA_HOME/skarna/levels, by default ~/.local/share/skarna/levels; "" without a home.
std::string ownLevelFolder();

struct FoundLevels {
  std::vector<std::string> builtIn;  // as discoverLevels lists them
  std::vector<std::string> own;      // those of the own folder that no built-in level hides
  std::vector<std::string> hidden;   // own levels named as a built-in one: left out
};
FoundLevels findLevels(const LevelFolders& folders);

// A level's files without their extensions ("ARENA" in the game's folder, or
// "/home/u/.local/share/skarna/levels/MINE"): the built-in level of that name if there is one,
// else the player's, else the built-in folder's name, so that opening it names what is missing.
std::string levelPath(const LevelFolders& folders, const std::string& name);

}  // namespace levels
