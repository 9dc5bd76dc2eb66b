#include <gtest/gtest.h>

#include "launcher/emblem_picture.h"
#include "launcher/logo_picture.h"

namespace launcher {
namespace {

struct PictureCase {
  const char* name;
  plat::Picture (*make)();
  int width, height;
  plat::Color key;
  bool (*inkLooksRight)(plat::Color);
};

bool greenish(plat::Color c) {
  return plat::greenOf(c) > plat::redOf(c) && plat::greenOf(c) > plat::blueOf(c);
}

bool grey(plat::Color c) {
  return plat::redOf(c) == plat::greenOf(c) && plat::greenOf(c) == plat::blueOf(c);
}

class DrawnPictureTest : public testing::TestWithParam<PictureCase> {};

// The corners are key, so the picture sits on whatever is behind it; every other pixel is the
// picture's own ink and stays clearly apart from the key even in 16 bits, so no pixel of the
// lettering is lost as see-through and none is a dark blend against it.
TEST_P(DrawnPictureTest, KeyAroundInkInside) {
  const PictureCase c = GetParam();
  const plat::Picture p = c.make();
  ASSERT_EQ(p.width, c.width);
  ASSERT_EQ(p.height, c.height);
  for (auto [x, y] :
       {std::pair{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}}) {
    EXPECT_EQ(p.at(x, y), c.key) << x << "," << y;
  }
  int ink = 0;
  for (plat::Color pixel : p.pixels) {
    if (pixel == c.key) continue;
    ++ink;
    ASSERT_NE(plat::to565(pixel), plat::to565(c.key)) << std::hex << pixel;
    ASSERT_TRUE(c.inkLooksRight(pixel)) << std::hex << pixel;
    const int brightest = std::max({plat::redOf(pixel), plat::greenOf(pixel), plat::blueOf(pixel)});
    ASSERT_GE(brightest, 40) << std::hex << pixel;
  }
  EXPECT_GT(ink, p.width * p.height / 8);
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, DrawnPictureTest,
    testing::Values(PictureCase{"logo", makeLogo, 89, 50, plat::Black, greenish},
                    PictureCase{"emblem", makeEmblem, 149, 152, 0xFF00FF, grey}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace launcher
