#include "game/frame/stored_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using plat::Color;
using plat::Picture;

constexpr Color Blue = plat::rgb(0, 0, 255);
constexpr Color Red = plat::rgb(255, 0, 0);

struct BeamCase {
  const char* name;
  bool vertical;
  int waveFirst;  // the two lines the red wave runs between
  int waveLast;
};

class BeamPicture : public ::testing::TestWithParam<BeamCase> {
 protected:
  // The pixel at `along` the beam and `across` it.
  Color at(const Picture& p, int along, int across) const {
    return GetParam().vertical ? p.at(across, along) : p.at(along, across);
  }
};

TEST_P(BeamPicture, BlueBarWrappedBySquareWave) {
  const BeamCase& c = GetParam();
  Picture p = game::beamPicture(c.vertical);
  ASSERT_EQ(p.width, 23);
  ASSERT_EQ(p.height, 23);
  for (int along = 0; along < 23; ++along) {
    for (int across = 0; across < 23; ++across) {
      Color px = at(p, along, across);
      bool inBar = across >= 10 && across <= 12;
      bool inWave = across >= c.waveFirst && across <= c.waveLast;
      SCOPED_TRACE(::testing::Message() << "along " << along << ", across " << across);
      // The bar is whole across the width, only crossed by the wave's red.
      EXPECT_TRUE(!inBar || px == Blue || px == Red);
      EXPECT_TRUE(px != Blue || inBar);
      EXPECT_TRUE(px != Red || inWave);
      EXPECT_TRUE(inBar || inWave || px == plat::White);
      EXPECT_TRUE(px == Blue || px == Red || px == plat::White);
    }
    // The wave's line never breaks: every step along touches one of its two lines ...
    bool first = at(p, along, c.waveFirst) == Red, last = at(p, along, c.waveLast) == Red;
    EXPECT_TRUE(first || last) << "along " << along;
    // ... and repeats every 6 pixels.
    for (int across = 0; along + 6 < 23 && across < 23; ++across)
      EXPECT_EQ(at(p, along, across), at(p, along + 6, across)) << along << ", " << across;
  }
  // Both sides of the bar are reached, each for half of a period.
  int onFirst = 0, onLast = 0;
  for (int along = 0; along < 6; ++along) {
    onFirst += at(p, along, c.waveFirst) == Red;
    onLast += at(p, along, c.waveLast) == Red;
  }
  EXPECT_GE(onFirst, 3);
  EXPECT_GE(onLast, 3);
}

INSTANTIATE_TEST_SUITE_P(Segments, BeamPicture,
                         ::testing::Values(BeamCase{"horizontal", false, 7, 14},
                                           BeamCase{"vertical", true, 8, 15}),
                         [](const auto& info) { return info.param.name; });

// Pixels of white that the border cannot reach through white would be holes in the figure.
std::vector<bool> whiteReachableFromBorder(const Picture& p) {
  std::vector<bool> seen(p.pixels.size(), false);
  std::vector<std::pair<int, int>> todo;
  for (int i = 0; i < 23; ++i) todo.insert(todo.end(), {{i, 0}, {i, 22}, {0, i}, {22, i}});
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
    std::size_t i = std::size_t(y) * p.width + x;
    if (seen[i] || p.pixels[i] != plat::White) continue;
    seen[i] = true;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return seen;
}

TEST(FigurePictures, NoWhiteInsideTheFigure) {
  for (const Picture& p : game::figurePictures()) {
    ASSERT_EQ(p.width, 23);
    ASSERT_EQ(p.height, 23);
    std::vector<bool> outside = whiteReachableFromBorder(p);
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
      if (p.pixels[i] == plat::White)
        EXPECT_TRUE(outside[i]) << "white hole at " << i % 23 << ", " << i / 23;
      else  // on the 16-bit screen it must not turn into the transparent white either
        EXPECT_NE(plat::to565(p.pixels[i]), plat::to565(plat::White)) << i;
    }
  }
}

// The arms (skin colour) sit on the side the figure faces, so facing reads at a glance.
TEST(FigurePictures, ArmsPointTheFacingWay) {
  struct Way {
    int dx, dy;
  };
  const Way ways[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // right, down, left, up
  auto isSkin = [](Color c) {
    int r = plat::redOf(c), g = plat::greenOf(c), b = plat::blueOf(c);
    return r >= 110 && r > g + 15 && g > b + 10;
  };
  auto pictures = game::figurePictures();
  for (int facing = 0; facing < 4; ++facing) {
    const Picture& p = pictures[std::size_t(facing)];
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 23; ++x)
        if (isSkin(p.at(x, y))) sx += x - 11, sy += y - 11, ++n;
    ASSERT_GT(n, 20) << "facing item " << facing;
    double along = (sx * ways[facing].dx + sy * ways[facing].dy) / n;
    double across = (sx * ways[facing].dy + sy * ways[facing].dx) / n;
    EXPECT_GT(along, 3.0) << "facing item " << facing;
    EXPECT_LT(std::abs(across), 1.0) << "facing item " << facing;
  }
}

}  // namespace
