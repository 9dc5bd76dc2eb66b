#include "platform/color.h"

#include <gtest/gtest.h>

#include "platform/surface.h"

namespace {

TEST(To565, ReducesEachChannelToTheNearestLevel) {
  const struct {
    plat::Color color;
    std::uint16_t pixel;
  } cases[] = {
      {plat::Black, 0x0000},        {plat::White, 0xFFFF},          {plat::Red, 0xF800},
      {plat::Blue, 0x001F},         {plat::rgb(0, 255, 0), 0x07E0}, {plat::Yellow, 0xFFE0},
      {0x808080, 0x8410},  // 128 lies past the middle of levels 15/16 (red) and 31/32 (green)
      {0x3A5795, 0x92A7},  // an energy bar at energy 0: red 149 -> 18, green 87 -> 21, blue 58 -> 7
      {plat::rgb(3, 1, 4), 0x0000},  // below half a level rounds down
      {plat::rgb(5, 3, 5), 0x0821},  // above half a level rounds up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.color);
    EXPECT_EQ(plat::to565(c.color), c.pixel);
  }
}

TEST(Surface, FillReachesEveryPixelAndReadsBack) {
  plat::Surface s(5, 3);  // odd width: rows are padded, pixel() must still find them
  s.fill(plat::Red);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(s.pixel(x, y), 0xF800) << x << "," << y;
  EXPECT_GE(s.pitch(), 10);
  EXPECT_THROW(s.pixel(5, 0), std::out_of_range);
  EXPECT_THROW(s.pixel(0, -1), std::out_of_range);
}

}  // namespace
