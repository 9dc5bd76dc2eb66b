// The programs read the generated pictures with the platform's own bitmap reader: it must see
// exactly the pixels that were painted.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/picture.h"
#include "tests/assets/asset_reading.h"

namespace {

namespace fs = std::filesystem;

TEST(PlatformReading, LoadsEveryGeneratedPictureAsPainted) {
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ASSETS_DIR)) {
    if (entry.path().extension() != ".bmp") continue;
    SCOPED_TRACE(entry.path().string());
    const art::Image painted = assettest::readBmp24(entry.path().string());
    const plat::Picture loaded = plat::loadBmp(entry.path().string());
    ASSERT_EQ(loaded.width, painted.width);
    ASSERT_EQ(loaded.height, painted.height);
    for (int y = 0; y < painted.height; ++y) {
      for (int x = 0; x < painted.width; ++x) {
        const art::Rgb c = painted.at(x, y);
        ASSERT_EQ(loaded.at(x, y), plat::rgb(c.r, c.g, c.b)) << x << ", " << y;
      }
    }
    ++pictures;
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
