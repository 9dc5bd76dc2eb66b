#pragma once
// The presses dispatched to each window, kept by the window systems for the latch of Input: a
// key-down or a controller press counts for the window that was active when it came.
#include <cstdint>
#include <map>

#include "platform/input.h"

namespace plat {

class Window;

class PressCounts {
 public:
  // `to` may be null (no window of the program active): the press counts for nobody.
  void keyPressed(const Window* to, Key key);
  // A press in a player slot counts for Any as well.
  void padPressed(const Window* to, PadSlot slot, PadControl control);

  std::uint32_t keyPresses(const Window& window, Key key) const;
  // Only the presses; what is held is the devices' business.
  PadStates padPresses(const Window& window) const;

  // The window is gone: a new one made at its address starts from nothing.
  void forget(const Window* window) { byWindow_.erase(window); }

 private:
  struct Counts {
    std::map<Key, std::uint32_t> keys;
    PadStates pads;
  };
  std::map<const Window*, Counts> byWindow_;
};

}  // namespace plat
