// The blood splats and the launcher's background.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/assets/asset_reading.h"

namespace {

namespace fs = std::filesystem;
using art::Image;
using art::Rgb;
using assettest::luminance;

const fs::path Assets(ASSETS_DIR);
constexpr Rgb White{255, 255, 255};

Image splat(int n) {
  return assettest::readBmp24(
      (Assets / "single/objekt" / ("krv" + std::to_string(n) + ".bmp")).string());
}

TEST(BloodSplats, AreRedBlobsOnWhiteWithWhiteCorners) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("krv" + std::to_string(n));
    const Image image = splat(n);
    ASSERT_EQ(image.width, 23);
    ASSERT_EQ(image.height, 23);
    for (auto [x, y] : {std::pair{0, 0}, {22, 0}, {0, 22}, {22, 22}}) {
      EXPECT_EQ(image.at(x, y), White) << x << ", " << y;
    }
    int blood = 0;
    for (Rgb c : image.pixels) {
      if (c == White) continue;
      ++blood;
      // Red to dark red; no pale fringe that would show as a halo on a dark floor.
      EXPECT_GE(c.r, 2 * c.g);
      EXPECT_GE(c.r, 2 * c.b);
      EXPECT_LT(c.r, 230);
    }
    EXPECT_GT(blood, 40);
    EXPECT_LT(blood, 23 * 23 / 2);
  }
}

TEST(BloodSplats, AreFourDifferentPictures) {
  std::vector<Image> seen;
  for (int n = 1; n <= 4; ++n) {
    const Image image = splat(n);
    for (const Image& other : seen) EXPECT_NE(image.pixels, other.pixels) << "krv" << n;
    seen.push_back(image);
  }
}

double meanLuminance(const Image& image, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) sum += luminance(image.at(x, y));
  }
  return sum / ((x1 - x0) * (y1 - y0));
}

class MenuBackdrop : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    image_ = new Image(assettest::readBmp24((Assets / "objekt/lebka.bmp").string()));
  }
  static void TearDownTestSuite() { delete image_; }
  static Image* image_;
};
Image* MenuBackdrop::image_ = nullptr;

TEST_F(MenuBackdrop, FillsTheScreen) {
  EXPECT_EQ(image_->width, 800);
  EXPECT_EQ(image_->height, 600);
}

// Black 20-point lettering slides over x 30..~775 on rows 30, 90, 150 and 210.
TEST_F(MenuBackdrop, BandUnderTheMenuTextIsLightThroughout) {
  EXPECT_GT(meanLuminance(*image_, 30, 30, 775, 244), 180);
  double darkest = 255;
  for (int y = 30; y < 244; ++y) {
    for (int x = 30; x < 775; ++x) darkest = std::min(darkest, luminance(image_->at(x, y)));
  }
  EXPECT_GT(darkest, 120);
}

TEST_F(MenuBackdrop, RestIsDarkAndCalmWhereTheLogoAndEmblemGo) {
  EXPECT_LT(meanLuminance(*image_, 0, 270, 800, 600), 70);
  EXPECT_LT(meanLuminance(*image_, 110, 370, 259, 522), 45) << "emblem area";
  EXPECT_LT(meanLuminance(*image_, 600, 400, 689, 450), 45) << "logo area";
}

}  // namespace
