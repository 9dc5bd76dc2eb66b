#include "platform/press_counts.h"

namespace plat {

void PressCounts::keyPressed(const Window* to, Key key) {
  if (to) ++byWindow_[to].keys[key];
}

void PressCounts::padPressed(const Window* to, PadSlot slot, PadControl control) {
  if (!to) return;
  PadStates& pads = byWindow_[to].pads;
  ++pads[std::size_t(slot)].presses[std::size_t(control)];
  if (slot != PadSlot::Any) ++pads[std::size_t(PadSlot::Any)].presses[std::size_t(control)];
}

std::uint32_t PressCounts::keyPresses(const Window& window, Key key) const {
  const auto counts = byWindow_.find(&window);
  if (counts == byWindow_.end()) return 0;
  const auto found = counts->second.keys.find(key);
  return found == counts->second.keys.end() ? 0 : found->second;
}

PadStates PressCounts::padPresses(const Window& window) const {
  const auto counts = byWindow_.find(&window);
  return counts == byWindow_.end() ? PadStates{} : counts->second.pads;
}

}  // namespace plat
