#include "platform/frame_placement.h"

#include <cmath>

#include "platform/display.h"

namespace plat {

// SDL's own arithmetic: the scale of the side that fits, the other side's length cut to whole
// pixels and the bars shared out with the odd pixel on the far side.
FrameView frameView(const Rect& display) {
  const double wanted = double(ScreenWidth) / ScreenHeight;
  const double real = double(display.w) / display.h;
  if (std::abs(wanted - real) < 0.0001)
    return {double(display.x), double(display.y), double(display.w) / ScreenWidth};
  if (wanted > real) {
    const double scale = double(display.w) / ScreenWidth;
    const int h = int(std::floor(ScreenHeight * scale));
    return {double(display.x), double(display.y + (display.h - h) / 2), scale};
  }
  const double scale = double(display.h) / ScreenHeight;
  const int w = int(std::floor(ScreenWidth * scale));
  return {double(display.x + (display.w - w) / 2), double(display.y), scale};
}

Point overFrame(const Rect& display, double x, double y, int w, int h) {
  const FrameView view = frameView(display);
  return {int(std::floor(view.x + x * view.scale - w / 2.0)),
          int(std::floor(view.y + y * view.scale - h / 2.0))};
}

Point overFrame(const Rect& display, const WindowSpec& spec, int width) {
  const double x = spec.centred ? ScreenWidth / 2.0 : spec.x + spec.width / 2.0;
  const double y = spec.centred ? ScreenHeight / 2.0 : spec.y + spec.height / 2.0;
  return overFrame(display, x, y, width, spec.height);
}

}  // namespace plat
