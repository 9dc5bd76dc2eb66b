#pragma once
// Everything the default install ships besides the programs, written into one folder laid out
// as the install tree: objekt/lebka.bmp, objekt/music0.wav, single/NAME.bmp and NAME.txt for
// every level, single/objekt/krv1.bmp to krv4.bmp, and the sound effects
// single/objekt/laser.wav, mine.wav, death.wav, teleport.wav and victory.wav.
#include <string>

namespace assetgen {

// Creates the folders as needed. Throws std::runtime_error naming what failed: a folder or a
// file that cannot be written, or a level that is not fair to both players.
void writeDefaultAssets(const std::string& folder);

}  // namespace assetgen
