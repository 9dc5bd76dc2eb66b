#pragma once
// A drawing canvas over a surface, with the state a program sets and keeps between frames:
// font, brush and pen. Colours are 0x00BBGGRR and are reduced to the surface's 16 bits.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/color.h"

namespace plat {

class Surface;

enum class BrushStyle { Solid, Clear };

struct Point {
  int x;
  int y;
};

struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;         // points at 96 pixels per inch; used when pixelHeight is 0
  int pixelHeight = 0;  // character height in pixels (overrides size when not 0)
  bool bold = false;
  Color color = Black;
  bool operator==(const Font&) const = default;
};

class Canvas {
 public:
  explicit Canvas(Surface& surface);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Font& font() { return font_; }
  BrushStyle brushStyle() const { return brushStyle_; }
  void setBrushStyle(BrushStyle style) { brushStyle_ = style; }
  Color brushColor() const { return brushColor_; }
  // Setting a colour makes a clear brush solid again.
  void setBrushColor(Color c) {
    brushColor_ = c;
    brushStyle_ = BrushStyle::Solid;
  }
  Color penColor() const { return penColor_; }
  void setPenColor(Color c) { penColor_ = c; }

  // Text (UTF-8) with its top-left corner at (x, y); a solid brush fills the text's box first.
  // Throws common::Error when no installed face serves the font's name.
  void textOut(int x, int y, const std::string& text);
  // Width and height of the box textOut would fill.
  std::pair<int, int> textExtent(const std::string& text);
  // Outline in the pen, inside in the brush; covers columns x1..x2-1 and rows y1..y2-1.
  // An empty or inverted rectangle (x2 <= x1 or y2 <= y1) draws nothing.
  void rectangle(int x1, int y1, int x2, int y2);
  // Closed polygon, inside filled with the brush (even-odd, as GDI's default), then outlined
  // with the pen by lines between consecutive points and back to the first. Fewer than two
  // points draw nothing; coordinates beyond +-2^24 are pulled in to that bound.
  void polygon(const std::vector<Point>& points);
  // Hands the surface back; drawing after it is allowed and takes the canvas again.
  void release() {}

  Surface& surface() { return surface_; }

 private:
  struct Fonts;  // opened faces, by font
  Surface& surface_;
  Font font_;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  Color brushColor_ = White;
  Color penColor_ = Black;
  std::unique_ptr<Fonts> fonts_;
};

// The file of the installed face that serves a family name ("Arial" gives Liberation Sans);
// empty when nothing serves.
std::string findFontFile(const std::string& family, bool bold);

// Starts reading the font configuration on a thread of its own, so that the first
// findFontFile does not wait for all of it. Called once, early, on the main thread.
void startReadingFonts();

}  // namespace plat
