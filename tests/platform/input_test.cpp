#include "platform/input.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/window.h"

namespace plat {
namespace {

class HeldKeys final : public InputDevices {
 public:
  bool keyHeld(Key key) override { return held.count(key) > 0; }
  InputSet joystick() override { return stick; }
  std::set<Key> held;
  InputSet stick;
};

// Only active() matters to Input.
class OwnerWindow final : public Window {
 public:
  void show() override {}
  void hide() override {}
  void close() override {}
  bool visible() const override { return true; }
  void activate() override {}
  bool active() const override { return isActive; }
  void setWidth(int) override {}
  int width() const override { return 0; }
  void setPosition(int, int) override {}
  void setCursorHidden(bool) override {}
  void repaint() override {}
  Presenter& presenter() override { return presenter_; }
  bool isActive = true;

 private:
  NullPresenter presenter_;
};

InputSet setOf(std::initializer_list<InputState> states) {
  InputSet s;
  for (InputState st : states) s.add(st);
  return s;
}

const KeyTable Table = {
    {InputState::Up, Key::Up},
    {InputState::Down, Key::Down},
    {InputState::Btn1, Key::Keypad0},
    {InputState::Btn1, Key::Return},
    {button(29), Key::W},
    {button(32), Key::Tab},
};

TEST(InputTest, HeldKeysAndJoystickMergeIntoOneSet) {
  struct Case {
    std::set<Key> held;
    InputSet stick;
    InputSet expected;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{Key::Up}, {}, setOf({InputState::Up})},
      {{Key::Keypad0, Key::Return}, {}, setOf({InputState::Btn1})},
      {{Key::W, Key::Tab, Key::Down}, {}, setOf({button(29), button(32), InputState::Down})},
      {{Key::Escape, Key::Q}, {}, {}},  // keys outside the table
      {{Key::Up},
       setOf({InputState::Left, button(5)}),
       setOf({InputState::Up, InputState::Left, button(5)})},
  };
  for (const Case& c : cases) {
    HeldKeys devices;
    devices.held = c.held;
    devices.stick = c.stick;
    OwnerWindow owner;
    Input input(devices, owner, Table);
    EXPECT_EQ(input.update(), c.expected);
    EXPECT_EQ(input.states(), c.expected);
  }
}

TEST(InputTest, EmptyWhileTheOwnerIsNotActive) {
  HeldKeys devices;
  devices.held = {Key::Up, Key::Tab};
  devices.stick = setOf({InputState::Right});
  OwnerWindow owner;
  Input input(devices, owner, Table);
  EXPECT_FALSE(input.update().empty());
  owner.isActive = false;
  EXPECT_TRUE(input.update().empty());
  EXPECT_TRUE(input.states().empty());
  owner.isActive = true;
  EXPECT_FALSE(input.update().empty());
}

TEST(InputStateTest, ButtonNumbersMapToTheirStates) {
  EXPECT_EQ(button(1), InputState::Btn1);
  EXPECT_EQ(button(32), InputState::Btn32);
  EXPECT_EQ(std::size_t(InputState::Btn32) + 1, InputStateCount);
}

}  // namespace
}  // namespace plat
