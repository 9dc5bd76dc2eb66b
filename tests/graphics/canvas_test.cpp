#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/surface.h"

namespace {

using plat::BrushStyle;
using plat::Point;

constexpr plat::Color Green = 0x00FF00;
constexpr std::uint16_t Background = 0x07E0;

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() : surface(120, 60), canvas(surface) { surface.fill(Green); }
  std::uint16_t at(int x, int y) const { return surface.pixel(x, y); }
  // Whether any pixel of the box (x1..x2-1, y1..y2-1) has the given value.
  bool anyIn(int x1, int y1, int x2, int y2, std::uint16_t pixel) const {
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x)
        if (at(x, y) == pixel) return true;
    return false;
  }
  plat::Surface surface;
  plat::Canvas canvas;
};

struct Probe {
  int x, y;
  std::uint16_t pixel;
};

TEST_F(CanvasTest, RectangleCoversItsColumnsAndRows) {
  constexpr std::uint16_t pen = 0x0000, brush = 0xF800;
  const struct {
    const char* name;
    int x1, y1, x2, y2;
    BrushStyle style;
    std::vector<Probe> probes;
  } cases[] = {
      {"energy bar",
       2,
       0,
       50,
       4,
       BrushStyle::Solid,
       {{2, 0, pen},
        {49, 0, pen},
        {2, 3, pen},
        {49, 3, pen},
        {20, 0, pen},
        {20, 3, pen},
        {3, 1, brush},
        {48, 2, brush},
        {1, 1, Background},
        {50, 1, Background},
        {20, 4, Background}}},
      {"clear brush",
       2,
       0,
       50,
       4,
       BrushStyle::Clear,
       {{2, 0, pen}, {49, 3, pen}, {3, 1, Background}, {48, 2, Background}}},
      {"two wide is all outline",
       10,
       10,
       12,
       14,
       BrushStyle::Solid,
       {{10, 11, pen}, {11, 12, pen}, {12, 12, Background}}},
      {"one pixel", 10, 10, 11, 11, BrushStyle::Solid, {{10, 10, pen}, {11, 10, Background}}},
      {"cut at the edges",
       -5,
       -5,
       3,
       3,
       BrushStyle::Solid,
       {{0, 0, brush}, {1, 1, brush}, {2, 2, pen}, {0, 2, pen}, {3, 0, Background}}},
      {"right edge of the screen",
       100,
       0,
       120,
       4,
       BrushStyle::Solid,
       {{119, 0, pen}, {119, 2, pen}, {118, 2, brush}, {99, 2, Background}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    surface.fill(Green);
    canvas.setPenColor(plat::Black);
    canvas.setBrushColor(plat::Red);
    canvas.setBrushStyle(c.style);
    canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
    for (const auto& p : c.probes) EXPECT_EQ(at(p.x, p.y), p.pixel) << p.x << "," << p.y;
  }
}

TEST_F(CanvasTest, EmptyAndInvertedRectanglesDrawNothing) {
  const int cases[][4] = {{2, 0, 2, 4}, {2, 0, 1, 4}, {2, 0, -5, 4}, {2, 4, 10, 0}, {5, 5, 5, 5}};
  for (const auto& r : cases) {
    canvas.rectangle(r[0], r[1], r[2], r[3]);
    EXPECT_FALSE(anyIn(0, 0, 120, 60, 0x0000)) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
    EXPECT_FALSE(anyIn(0, 0, 120, 60, 0xFFFF));
  }
}

TEST_F(CanvasTest, TriangleIsFilledInsideItsOutlineAndNothingOutside) {
  canvas.setBrushColor(plat::Red);
  canvas.setPenColor(plat::Blue);
  canvas.polygon({{1, 1}, {9, 1}, {1, 9}});
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const bool edge = (y == 1 && x >= 1 && x <= 9) || (x == 1 && y >= 1 && y <= 9) ||
                        (x + y == 10 && x >= 1 && y >= 1);
      const bool inside = x > 1 && y > 1 && x + y < 10;
      if (edge)
        EXPECT_EQ(at(x, y), 0x001F);
      else if (inside)
        EXPECT_EQ(at(x, y), 0xF800);
      else
        EXPECT_EQ(at(x, y), Background);
    }
}

TEST_F(CanvasTest, ClearBrushPolygonIsOutlineOnly) {
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.polygon({{1, 1}, {9, 1}, {1, 9}});
  EXPECT_EQ(at(1, 1), 0x0000);
  EXPECT_EQ(at(3, 3), Background);
}

// The marker arrow, upright (no lean), as the game draws it for a figure at (0, 0).
TEST_F(CanvasTest, ArrowPolygonKeepsWithinItsOutline) {
  const std::vector<Point> arrow = {{58, 8},  {63, 8},  {58, 18}, {63, 18},
                                    {53, 23}, {48, 18}, {53, 18}};
  canvas.setBrushColor(plat::Red);
  canvas.setPenColor(0x0000BB);
  canvas.polygon(arrow);
  const std::uint16_t brush = 0xF800, pen = plat::to565(0x0000BB);
  const Probe probes[] = {
      {53, 23, pen},        {48, 18, pen},        {63, 18, pen},        {58, 8, pen},
      {63, 8, pen},         {60, 8, pen},         {57, 13, brush},      {58, 12, brush},
      {55, 20, brush},      {53, 21, brush},      {58, 19, brush},      {52, 13, Background},
      {63, 13, Background}, {53, 24, Background}, {47, 18, Background}, {64, 18, Background},
      {58, 7, Background},
  };
  for (const auto& p : probes) EXPECT_EQ(at(p.x, p.y), p.pixel) << p.x << "," << p.y;
  // Nothing outside the arrow's box, 16 x 16 pixels.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x)
      if (x < 48 || x > 63 || y < 8 || y > 23) {
        ASSERT_EQ(at(x, y), Background) << x << "," << y;
      }
}

TEST_F(CanvasTest, SelfCrossingPolygonLeavesItsDoubleCoveredPartEmpty) {
  canvas.setBrushColor(plat::Red);
  canvas.setPenColor(plat::Black);
  // Two overlapping squares traced as one path: even-odd leaves the overlap unfilled.
  canvas.polygon({{0, 0},
                  {20, 0},
                  {20, 20},
                  {0, 20},
                  {0, 0},
                  {10, 10},
                  {30, 10},
                  {30, 30},
                  {10, 30},
                  {10, 10}});
  EXPECT_EQ(at(15, 5), 0xF800);
  EXPECT_EQ(at(15, 15), Background);
  EXPECT_EQ(at(25, 25), 0xF800);
}

TEST_F(CanvasTest, PolygonFarOffTheSurfaceIsHarmless) {
  canvas.polygon({{-2000000000, 5}, {2000000000, 5}, {0, 2000000000}});
  canvas.polygon({{5, 5}});
  canvas.polygon({});
  EXPECT_EQ(at(0, 4), Background);
  EXPECT_EQ(at(0, 5), 0x0000);    // the top edge crosses the surface
  EXPECT_EQ(at(60, 30), 0xFFFF);  // the white default brush inside
}

TEST(FindFontFile, ServesTheFacesThePrograms) {
  const std::string arial = plat::findFontFile("Arial", false);
  const std::string arialBold = plat::findFontFile("Arial", true);
  EXPECT_NE(arial.find("LiberationSans"), std::string::npos) << arial;
  EXPECT_NE(arialBold, arial);
  EXPECT_FALSE(plat::findFontFile("MS Sans Serif", false).empty());
}

class CanvasText : public CanvasTest {
 protected:
  CanvasText() {
    canvas.font().name = "Arial";
    canvas.font().size = 20;
    canvas.font().color = plat::Black;
  }
};

TEST_F(CanvasText, SolidBrushFillsExactlyTheTextBox) {
  canvas.setBrushColor(plat::White);
  const auto [w, h] = canvas.textExtent("EXIT");
  canvas.textOut(10, 5, "EXIT");
  EXPECT_EQ(at(10, 5), 0xFFFF);
  EXPECT_EQ(at(10 + w - 1, 5 + h - 1), 0xFFFF);
  EXPECT_EQ(at(10 + w, 5), Background);
  EXPECT_EQ(at(10, 5 + h), Background);
  EXPECT_EQ(at(9, 5), Background);
  EXPECT_TRUE(anyIn(10, 5, 10 + w, 5 + h, 0x0000));  // the letters
}

TEST_F(CanvasText, ClearBrushKeepsTheBackground) {
  canvas.setBrushStyle(BrushStyle::Clear);
  canvas.font().color = plat::Red;
  const auto [w, h] = canvas.textExtent("HELP");
  canvas.textOut(10, 5, "HELP");
  EXPECT_EQ(at(10, 5), Background);
  EXPECT_TRUE(anyIn(10, 5, 10 + w, 5 + h, 0xF800));
  EXPECT_FALSE(anyIn(0, 0, 120, 60, 0xFFFF));
}

TEST_F(CanvasText, RepeatedTextFollowsColourChanges) {
  canvas.setBrushStyle(BrushStyle::Clear);
  const std::pair<plat::Color, std::uint16_t> colours[] = {
      {plat::Yellow, 0xFFE0}, {plat::Red, 0xF800}, {plat::Yellow, 0xFFE0}};
  for (const auto& [colour, pixel] : colours) {
    surface.fill(Green);
    canvas.font().color = colour;
    canvas.textOut(0, 0, "12");
    EXPECT_TRUE(anyIn(0, 0, 40, 40, pixel)) << colour;
  }
}

TEST_F(CanvasText, ExtentGrowsWithSizeAndBoldness) {
  const std::string text = "PLAY ONE COMPUTER GAME";
  canvas.font().size = 10;
  const auto small = canvas.textExtent(text);
  canvas.font().size = 20;
  const auto large = canvas.textExtent(text);
  canvas.font().bold = true;
  const auto bold = canvas.textExtent(text);
  canvas.font().pixelHeight = 40;
  const auto tall = canvas.textExtent(text);
  EXPECT_LT(small.first, large.first);
  EXPECT_LT(small.second, large.second);
  EXPECT_LT(large.first, bold.first);
  EXPECT_LT(bold.first, tall.first);
  EXPECT_GE(tall.second, 40);
  EXPECT_EQ(canvas.textExtent("").first, 0);
}

TEST_F(CanvasText, TextIsCutAtTheSurfaceEdges) {
  canvas.setBrushColor(plat::White);
  const std::string blank = "    ";  // a box without letters in it
  const auto [w, h] = canvas.textExtent(blank);
  canvas.textOut(110, 50, blank);
  EXPECT_EQ(at(119, 59), 0xFFFF);
  EXPECT_EQ(at(109, 59), Background);
  canvas.textOut(-10, -10, blank);
  EXPECT_EQ(at(0, 0), 0xFFFF);
  EXPECT_EQ(at(w - 11, h - 11), 0xFFFF);
  EXPECT_EQ(at(w - 10, 0), Background);
  EXPECT_EQ(at(0, h - 10), Background);
  canvas.textOut(2147483647, 2147483647, "KILLED");
  canvas.textOut(-2147483647 - 1, 0, "KILLED");
  canvas.textOut(100, 25, "");
  EXPECT_EQ(at(100, 25), Background);
}

}  // namespace
