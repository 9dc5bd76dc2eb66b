#include "game/program/game_controls.h"

#include <array>

namespace game {
namespace {

struct ControlBinding {
  Action action;
  plat::InputState state;
  plat::Key key;
};

using plat::InputState;
using plat::Key;

// Changing a key is a change of one line here.
constexpr std::array<ControlBinding, ActionCount> Controls = {{
    {Action::Player1Up, InputState::Up, Key::Up},
    {Action::Player1Down, InputState::Down, Key::Down},
    {Action::Player1Left, InputState::Left, Key::Left},
    {Action::Player1Right, InputState::Right, Key::Right},
    {Action::Player1Laser, InputState::Btn1, Key::Keypad0},
    {Action::Player1Mine, InputState::Btn3, Key::Keypad1},
    {Action::Player1Teleport, InputState::Btn4, Key::Keypad2},
    {Action::Player2Up, InputState::Btn29, Key::W},
    {Action::Player2Down, InputState::Btn30, Key::S},
    {Action::Player2Left, InputState::Btn28, Key::A},
    {Action::Player2Right, InputState::Btn31, Key::D},
    {Action::Player2Laser, InputState::Btn32, Key::Tab},
    {Action::Player2Mine, InputState::Btn2, Key::Q},
    {Action::Player2Teleport, InputState::Btn5, Key::Digit1},
}};

}  // namespace

plat::KeyTable gameKeyTable() {
  plat::KeyTable table;
  for (const ControlBinding& c : Controls) table.push_back({c.state, c.key});
  return table;
}

ActionSet actionsOf(const plat::InputSet& sample) {
  ActionSet actions;
  for (const ControlBinding& c : Controls)
    if (sample.has(c.state)) actions.add(c.action);
  return actions;
}

}  // namespace game
