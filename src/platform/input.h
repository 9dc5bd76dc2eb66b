#pragma once
// Input sampling: a key table by physical key position, plus a game controller or joystick,
// merged into one InputSet. The set is empty while the owning window is not the active one.
#include <vector>

#include "platform/input_state.h"

namespace plat {

class Window;

// Physical keys the programs bind (by position, whatever the keyboard layout).
enum class Key {
  Up,
  Down,
  Left,
  Right,
  Return,
  Escape,
  Tab,
  Keypad0,
  Keypad1,
  Keypad2,
  Digit1,
  Q,
  W,
  A,
  S,
  D,
};

struct KeyBinding {
  InputState state;
  Key key;
};
using KeyTable = std::vector<KeyBinding>;

// What the hardware holds right now.
class InputDevices {
 public:
  virtual ~InputDevices() = default;
  virtual bool keyHeld(Key key) = 0;
  // Stick beyond the dead zone gives Up/Down/Left/Right, button n gives Btn n.
  virtual InputSet joystick() = 0;
};

class Input {
 public:
  Input(InputDevices& devices, const Window& owner, KeyTable table)
      : devices_(devices), owner_(owner), table_(std::move(table)) {}
  // Samples the devices; the empty set unless the owner window is active.
  const InputSet& update();
  const InputSet& states() const { return states_; }

 private:
  InputDevices& devices_;
  const Window& owner_;
  KeyTable table_;
  InputSet states_;
};

}  // namespace plat
