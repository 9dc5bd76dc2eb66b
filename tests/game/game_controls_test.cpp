// Each key plays the one action the players' table gives it, and nothing else.
#include "game/program/game_controls.h"

#include <gtest/gtest.h>

namespace {

using game::Action;
using plat::Key;

plat::InputSet sampleWith(Key key) {
  plat::InputSet sample;
  for (const plat::KeyBinding& b : game::gameKeyTable())
    if (b.key == key) sample.add(b.state);
  return sample;
}

TEST(GameControls, EachKeyPlaysItsOneAction) {
  struct Case {
    Key key;
    Action action;
  };
  const Case cases[] = {
      {Key::Up, Action::Player1Up},
      {Key::Down, Action::Player1Down},
      {Key::Left, Action::Player1Left},
      {Key::Right, Action::Player1Right},
      {Key::Keypad0, Action::Player1Laser},
      {Key::Keypad1, Action::Player1Mine},
      {Key::Keypad2, Action::Player1Teleport},
      {Key::W, Action::Player2Up},
      {Key::S, Action::Player2Down},
      {Key::A, Action::Player2Left},
      {Key::D, Action::Player2Right},
      {Key::Tab, Action::Player2Laser},
      {Key::Q, Action::Player2Mine},
      {Key::Digit1, Action::Player2Teleport},
  };
  game::ActionSet all;
  for (const Case& c : cases) {
    game::ActionSet expected;
    expected.add(c.action);
    EXPECT_EQ(game::actionsOf(sampleWith(c.key)), expected) << "action " << int(c.action);
    all.add(c.action);
  }
  EXPECT_EQ(all.bits(), (1u << game::ActionCount) - 1) << "an action without a key";
  EXPECT_TRUE(game::actionsOf(sampleWith(Key::Escape)).empty());
}

}  // namespace
