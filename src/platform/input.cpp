#include "platform/input.h"

#include "platform/window.h"

namespace plat {

const InputSet& Input::update() {
  states_ = InputSet{};
  if (!owner_.active()) return states_;
  for (const KeyBinding& b : table_) {
    if (devices_.keyHeld(b.key)) states_.add(b.state);
  }
  states_ |= devices_.joystick();
  return states_;
}

}  // namespace plat
