// Bitmap files must come out the right way up, with red and blue in their places and rows
// padded to four bytes, whatever the width.
#include "assetgen/bmp_writer.h"

#include <gtest/gtest.h>

#include "tests/assets/asset_reading.h"

namespace {

using assetgen::Image;
using assetgen::Rgb;

TEST(BmpWriter, RoundTripsEveryPixelForEveryRowPadding) {
  for (int width : {1, 2, 3, 4, 5, 23}) {
    SCOPED_TRACE(width);
    Image image(width, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) {
        image.at(x, y) = Rgb{std::uint8_t(10 + x), std::uint8_t(100 + y), std::uint8_t(200 + x)};
      }
    }
    const Image back = assettest::decodeBmp24(assetgen::encodeBmp(image));
    EXPECT_EQ(back.width, width);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, image.pixels);
  }
}

}  // namespace
