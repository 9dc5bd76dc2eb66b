#pragma once
// Where the full-screen windows show the 800 x 600 frame on a display, and where a window goes
// that stands over a place of the frame: the chooser and the kill notice sit over the game
// whatever the desktop's size, where they would sit on an 800 x 600 screen.
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/window.h"

namespace plat {

// A frame point p is shown at (x + p.x * scale, y + p.y * scale).
struct FrameView {
  double x, y, scale;
};

// The frame scaled to fit the display, aspect kept, centred between black bars, as SDL's
// logical size shows it.
FrameView frameView(const Rect& display);

// The top-left corner of a w x h window whose centre stands over the frame's point (x, y).
Point overFrame(const Rect& display, double x, double y, int w, int h);

// The top-left corner of a window made with `spec` (spec.overFrame), `width` wide now.
Point overFrame(const Rect& display, const WindowSpec& spec, int width);

}  // namespace plat
