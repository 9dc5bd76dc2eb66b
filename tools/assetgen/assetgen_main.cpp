// assetgen FOLDER: writes the default levels, pictures, music and sounds into FOLDER.
#include <exception>
#include <iostream>

#include "asset_set.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: assetgen FOLDER\n";
    return 2;
  }
  try {
    assetgen::writeDefaultAssets(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
