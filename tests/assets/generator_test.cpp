// The generator writes the same bytes every run, and says clearly when it cannot write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "assetgen/asset_set.h"
#include "tests/assets/asset_reading.h"

namespace {

namespace fs = std::filesystem;

fs::path scratchFolder(const std::string& name) {
  const fs::path folder =
      fs::temp_directory_path() / ("assetgen-test-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  return folder;
}

TEST(AssetGenerator, WritesTheSameBytesAsTheBuildDid) {
  const fs::path folder = scratchFolder("again");
  assetgen::writeDefaultAssets(folder.string());
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ASSETS_DIR)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), ASSETS_DIR);
    SCOPED_TRACE(relative.string());
    EXPECT_EQ(assettest::readBytes((folder / relative).string()),
              assettest::readBytes(entry.path().string()));
    ++files;
  }
  EXPECT_GT(files, 0);
  fs::remove_all(folder);
}

TEST(AssetGenerator, ReportsAFolderItCannotCreate) {
  const fs::path folder = scratchFolder("blocked");
  fs::create_directories(folder);
  const fs::path file = folder / "plain-file";
  std::ofstream(file) << "in the way";
  try {
    assetgen::writeDefaultAssets((file / "assets").string());
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("plain-file"), std::string::npos) << e.what();
  }
  fs::remove_all(folder);
}

}  // namespace
