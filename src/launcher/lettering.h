#pragma once
// Capital letters drawn as thick strokes along centre lines, for the pictures the launcher
// draws itself. A letter is a few polylines in a unit box (x right, y down); a word is laid out
// as line segments in pixels, and a pixel belongs to a letter when it lies within the stroke's
// radius of the nearest segment.
#include <string_view>
#include <vector>

namespace launcher {

struct Vec2 {
  double x = 0;
  double y = 0;
};

struct Segment {
  Vec2 a;
  Vec2 b;
};

struct Box {
  double x, y, width, height;
};

// The centre lines of `word` (letters V O R N A X S K; others are left blank), each letter
// filling a box of the given size, boxes `pitch` apart from `origin`.
std::vector<Segment> layOutWord(std::string_view word, Vec2 origin, double letterWidth,
                                double letterHeight, double pitch);

struct NearestPoint {
  double distance = 1e9;
  Vec2 away;  // unit vector from the nearest centre-line point to the pixel (0,0 on the line)
};

NearestPoint nearestOnSegments(const std::vector<Segment>& segments, Vec2 p);

}  // namespace launcher
